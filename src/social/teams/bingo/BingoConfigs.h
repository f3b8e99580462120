#pragma once

#include "data/configs/DynamicConfigKey.h"

#include <cstdint>
#include <vector>

class JsonMapper;

struct BingoEventReward {
    int Chapter = 0;
    int64_t Coins = 0;

    void Map(JsonMapper& m);
};

/// The bingo's block of the dynamic settings: the coins of a completed card, by the player's chapter.
namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<std::vector<BingoEventReward>> BingoRewards{"BingoRewards"};
} // namespace DynamicConfigKeys
