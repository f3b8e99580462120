/*
 * Describes the token wheel's sectors, which the dynamic config holds as a list under one key.
 */
#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/currency/PlayerCurrency.h"

#include <vector>

class JsonMapper;

/// One sector of the token wheel.
struct TokenWheelData {
    int ID = 0;
    int Position = 0;
    bool Jackpot = false;
    // A sector may hold several currencies, or none.
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<std::vector<TokenWheelData>> TokenWheelConfig{"TokenWheelConfig"};
} // namespace DynamicConfigKeys
