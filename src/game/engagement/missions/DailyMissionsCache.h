#pragma once

#include "data/currency/CurrencyType.h"
#include "data/kinds/AchievementType.h"
#include "game/engagement/DailyMissionsData.h"

#include <cstdint>
#include <memory>
#include <vector>

class JsonMapper;

/// One mission of the current set.
struct DailyMissionProgress {
    AchievementType MissionType = AchievementType::Build;
    DailyMissionDifficultyType DifficultyType = DailyMissionDifficultyType::Easy;
    int64_t PrizeAmount = 0;
    CurrencyType PrizeCurrency = CurrencyType::None;
    int64_t Target = 0;
    /// Never above `Target` once finished.
    int64_t Progress = 0;
    bool Claimed = false;
    /// Counts progress; false while an older mission of the same spot waits to be claimed.
    bool Started = false;
    bool Finished = false;
    /// Its definition's place in the mission list.
    int Spot = 0;
    /// The missions window has shown it.
    bool Seen = false;
    /// Its banner has been shown.
    bool NotificationSeen = false;

    void Map(JsonMapper& m);
};

/// The day's missions, saved in the profile.
struct DailyMissionsCache {
    /// Unix seconds of the server's day on which the set was made; 0 before the first.
    int64_t Created = 0;
    std::vector<std::shared_ptr<DailyMissionProgress>> InProgress;
    /// Sets made so far.
    int NumCompleted = 0;

    void Map(JsonMapper& m);
};

/// A daily mission has just reached its target. `Index` is its `AchievementType`.
struct DailyMissionCompletedSignal {
    int Index = 0;
};
