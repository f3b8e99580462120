#pragma once

#include <cstdint>
#include <vector>

class JsonMapper;

/// What a trade of old paid: spins and coins.
struct TolTradeReward {
    int Spin = 0;
    int64_t Coins = 0;

    bool operator==(const TolTradeReward&) const = default;
};

struct TradeChestMultiplier {
    float SpinMultiplier = 0;
    float CoinMultiplier = 0;

    bool operator==(const TradeChestMultiplier&) const = default;
};

/// Truncated toward zero.
TolTradeReward operator*(const TolTradeReward& reward, const TradeChestMultiplier& multiplier);

/// A fixed combination of goods and its reward. Loaded, and read by no trade.
struct TolTradeGoodsData {
    int ID = 0;
    /// By the number of their "SlotN" columns.
    std::vector<int> Combination;
    TolTradeReward Reward;

    /// The same goods, in any order.
    bool SameCombination(const std::vector<int>& goods) const;
    void Map(JsonMapper& m);
};

/// The multipliers from a count of trades on. Loaded; no flow applies them.
struct TolTradeGoodsDataMultiplier {
    int ID = 0;
    int Attempt = 0;
    TradeChestMultiplier Multiplier;

    void Map(JsonMapper& m);
};

/// Reward lists by numbered columns. Loaded, and read by no trade.
struct TolTradeRewardsData {
    int ID = 0;
    std::vector<int64_t> FruitEnergy;
    std::vector<int64_t> FruitCoins;
    std::vector<int64_t> FruitGems;
    std::vector<int64_t> GoldEnergy;
    std::vector<int64_t> GoldCoins;
    std::vector<int64_t> GoldGems;

    void Map(JsonMapper& m);
};
