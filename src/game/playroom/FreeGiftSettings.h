#pragma once

#include "data/configs/TournamentConfigs.h"

#include <vector>

/// What the daily gift pays while the server's configuration lists nothing.
struct FreeGiftSettings {
    std::vector<ConfigWrapper::SimpleReward> DefaultDailyRewards{
        {CurrencyType::Coins, 100'000},
        {CurrencyType::Energy, 1},
    };
};
