#pragma once

#include "economy/records/SpinResult.h"
#include "game/spinner/generation/SpinRewardProvider.h"
#include "game/spinner/generation/SpinRewardSettings.h"

#include <cstdint>
#include <optional>
#include <vector>

class Random;

/// A result and how likely it is to be drawn.
struct SpinResultWeighted {
    SpinResult Result;
    double Weight = 0;
};

/// Results to draw from, by weight.
struct TierSettings {
    std::vector<SpinResultWeighted> Spins;

    double GetWeightSum() const;
};

/// The tables of `SpinList`: the one spin that each batch must have, the spins that steer the coins, and the symbols
/// that fill the empty reels.
struct SpinGenerationConfig {
    TierSettings Requirements;
    TierSettings Recommended;
    std::vector<int> RandomFillers;
};

/// What `SpinList` knows of the player. `BetIndex` is used as the bet's multiplier.
struct GameState {
    int BetIndex = 0;
    int VillageLevel = 0;
    int64_t EnergyRemaining = 0;
    int64_t CoinsPerEnergy = 0;
};

struct ContinuousBalance {
    int64_t Coins = 0;
};

/// The coins that results pay under a table of its own.
class SpinResultRewardProvider {
public:
    using CoinResultCount = ::CoinResultCount;

    SpinRewardSettings Settings;

    void SetRewardSettings(const SpinRewardSettings& settings) { Settings = settings; }
    int64_t GetSpinCoinReward(const SpinResult& result) const;
    std::optional<CoinResultCount> GetCoinResultCount(const SpinResult& result) const;
    int64_t GetCoinResultEarned(int64_t small, int64_t large) const;
};

/// Builds a batch that steers the player's coins toward a target: a required spin, then spins that are weighted more
/// and more toward those whose coins fit what is still to pay, with fillers in the empty reels, all shuffled.
///
/// The game generates its batches with `SpinGeneratorNew`; nothing builds one of these.
class SpinList {
public:
    explicit SpinList(Random& random) : _random(random) {}

    ::SpinGenerationConfig SpinGenerationConfig;
    ::GameState GameState;
    SpinResultRewardProvider RewardProvider;
    ContinuousBalance Balance;

    /// Appends a batch, and shuffles the whole list. Every recommended spin must pay at least one coin.
    void Recalculate(std::vector<SpinResult>& list);
    /// Nothing when the weights leave no pick.
    std::optional<SpinResult> GetSpinFromTier(const TierSettings& tier);

private:
    SpinResultType RandomFiller();

    Random& _random;
};
