#pragma once

#include "data/kinds/ChestType.h"
#include "economy/rewards/RewardInfo.h"

#include <cstdint>
#include <map>
#include <vector>

class JsonMapper;
struct PlayerCurrency;
enum class CollectibleRarityType;

/// A bundle of rewards that opens in one go.
struct Chest {
    ChestType Type = ChestType::NONE;
    /// In table order.
    std::vector<RewardInfo> Items;

    /// The amount of the first row of that rarity; an unknown rarity counts as Common.
    int GetCollectibleCount(CollectibleRarityType type) const;
    /// Over every row of pieces.
    int GetTotalCollectibleCount() const;
    /// The amount of the first row of that type.
    int GetAmount(RewardType type) const;

    /// A free chest holding all of the rewards.
    static Chest FreeFromRewards(const std::vector<PlayerCurrency>& currencies);
    /// The first reward names the chest, and is no item of it; the rest are its items.
    static Chest ChestFromRewards(const std::vector<PlayerCurrency>& currencies);
};

/// The chests offered at one village level; the row's position is the level.
struct ChestData {
    int ID = 0;
    /// Always the four kinds BRONZE, SILVER, GOLD and FREE_CHEST.
    std::map<ChestType, Chest> Chests;

    ChestData();
    void Map(JsonMapper& m);
};

/// Coin amounts of the chest packs at one level. Bound with the tables; nothing reads it yet.
struct ChestCoinStoreData {
    int ID = 0;
    std::vector<int64_t> CoinAmounts = std::vector<int64_t>(3);

    void Map(JsonMapper& m);
};

/// The key by which chest rows of the shop sort: their village level.
struct ChestComparer {
    static int Key(const struct ShopCommerceData& row);
};
