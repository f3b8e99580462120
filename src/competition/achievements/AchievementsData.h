#pragma once

#include <cstdint>
#include <vector>

class JsonMapper;

/// One rung of a kind's ladder: the lifetime count that reaches it, and what claiming it pays.
struct AchievementStage {
    int ID = 0;
    int64_t Amount = 0;
    int64_t CoinReward = 0;
    int EnergyReward = 0;
    int ShieldReward = 0;

    bool operator==(const AchievementStage&) const = default;
    void Map(JsonMapper& m);
};

/// A row of "Achievements": the stages of one `AchievementType`, in order. `ID` is the type plus one.
struct AchievementsData {
    int ID = 0;
    int Type = 0;
    std::vector<AchievementStage> Stages;

    void Map(JsonMapper& m);
};
