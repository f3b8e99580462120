#pragma once

#include "game/spinner/generation/SpinCalcResult.h"

#include <cstdint>
#include <string>

class JsonMapper;

/// What the telemetry "spin-gen-step" tells of a batch of the paid strategy: the budget after the purchase, and the
/// batch.
struct DynamicSpinState {
    int64_t StartCoins = 0;
    int64_t StartEnergy = 0;
    int64_t RemainingCoins = 0;
    int64_t RemainingEnergy = 0;
    int64_t EnergyGiven = 0;
    int64_t EnergyToGive = 0;
    SpinCalcResult Spins;
    /// The strategy's name, as "CoinsPaid".
    std::string Strategy;
    int BetSize = 0;

    std::string ToShortString() const;
    void Map(JsonMapper& m);
};

/// The same for a batch of the free strategy, in "spin-gen-free-step".
struct FreeDynamicSpinState {
    int64_t CoinsLeftToEarn = 0;
    int64_t TotalCoinsTarget = 0;
    int64_t TotalEarnedCoins = 0;
    int64_t EnergySpent = 0;
    int64_t TargetCoinsPerEnergy = 0;
    /// Worked out as it is written: the coins earned for each energy spent, 0 before any is spent.
    int64_t RealCoinsPerEnergy = 0;
    int64_t LastTimeGaveEnergy = 0;
    SpinCalcResult Spins;
    std::string Strategy;
    int BetSize = 0;

    void Map(JsonMapper& m);
};
