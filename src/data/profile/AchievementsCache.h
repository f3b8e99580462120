#pragma once

#include <cstdint>
#include <vector>

class JsonMapper;

/// The saved "Achievements": three lists indexed by `AchievementType`.
struct AchievementsCache {
    /// Stages claimed so far, which is the index of the stage now aimed at.
    std::vector<int> Stage;
    /// The lifetime counter.
    std::vector<int64_t> Amount;
    /// One more than the stage last announced to the player; 0 for none.
    std::vector<int> Seen;

    /// 0 in every list for every kind.
    static AchievementsCache NewPlayer();
    /// Each list may be an array or a text such as "1,2,3". A record shorter than the kinds is padded with zeros.
    /// All three lists are written as long as the longer of `Stage` and `Amount`.
    void Map(JsonMapper& m);
};
