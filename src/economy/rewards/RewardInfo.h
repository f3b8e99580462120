#pragma once

#include "engine/base/Enum.h"

class JsonMapper;
struct PlayerCurrency;

NAMED_ENUM(RewardType, COINS = 0, ENERGY, SHIELD, COLLECTIBLE_COMMON, COLLECTIBLE_RARE, COLLECTIBLE_VERY_RARE,
           COLLECTIBLE_EPIC, COLLECTIBLE_LEGENDARY, GOLDEN_PIECE);

/// One thing in a chest.
struct RewardInfo {
    RewardType Type = RewardType::COINS;
    int Amount = 0;
    int ID = 0;

    /// Empty for a currency that no chest holds.
    static RewardInfo From(const PlayerCurrency& currency);
    void Map(JsonMapper& m);
};
