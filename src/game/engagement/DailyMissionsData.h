/*
 * Declares the daily mission rows, the config that lists them and the key under which that config
 * is registered.
 */
#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/currency/CurrencyType.h"
#include "data/kinds/AchievementType.h"

#include <cstdint>

class JsonMapper;

NAMED_ENUM(DailyMissionDifficultyType, Easy = 0, Medium = 1, Hard = 2);

/// What one daily mission asks and pays.
struct DailyMissionsData {
    // Not among the fields listed for JSON, unlike OverrideID, so the mapping alone leaves it at
    // 0.
    int ID = 0;
    int OverrideID = 0;
    AchievementType MissionType = AchievementType::Build;
    DailyMissionDifficultyType DifficultyType = DailyMissionDifficultyType::Easy;
    int Target = 0;
    int64_t PrizeAmount = 0;
    CurrencyType PrizeCurrency = CurrencyType::None;

    void Map(JsonMapper& m);
};

struct DailyMissionsConfig {
    std::vector<DailyMissionsData> StaticMissions;

    void Map(JsonMapper& m);
};

namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<DailyMissionsConfig> DailyMissionConfig{"DailyMissionConfig"};
} // namespace DynamicConfigKeys
