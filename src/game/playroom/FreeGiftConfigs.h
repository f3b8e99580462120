#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/configs/TournamentConfigs.h"

#include <vector>

class JsonMapper;

struct FreeGiftConfig {
    std::vector<ConfigWrapper::SimpleReward> DailyGiftRewards;

    void Map(JsonMapper& m);
};

/// The daily gift's block of the dynamic settings.
namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<FreeGiftConfig> DailyGiftConfig{"DailyGiftConfig"};
} // namespace DynamicConfigKeys
