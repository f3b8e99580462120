/*
 * Builds a batch of spins by weighted draws. Recalculate takes one required spin, adds recommended
 * spins while it keeps a running coin target, then fills the open reels and shuffles. It reads the
 * tables, the player's state, the balance and the reward settings from the object's own fields, so
 * they have to be set before the call.
 */
#include "game/spinner/generation/SpinList.h"

#include "core/Saturating.h"
#include "economy/records/SpinResultExtensions.h"
#include "engine/base/Log.h"
#include "engine/system/Random.h"

#include <algorithm>
#include <cmath>

double TierSettings::GetWeightSum() const {
    double sum = 0;
    for (const SpinResultWeighted& entry : Spins)
        sum += entry.Weight;
    return sum;
}

int64_t SpinResultRewardProvider::GetSpinCoinReward(const SpinResult& result) const {
    return SpinRewardProvider::GetSpinCoinReward(result, Settings);
}

std::optional<CoinResultCount> SpinResultRewardProvider::GetCoinResultCount(const SpinResult& result) const {
    return SpinRewardProvider::GetCoinResultCount(result);
}

int64_t SpinResultRewardProvider::GetCoinResultEarned(int64_t small, int64_t large) const {
    return SpinRewardProvider::GetCoinResultEarned({small, large}, Settings);
}

std::optional<SpinResult> SpinList::GetSpinFromTier(const TierSettings& tier) {
    // The roll walks down the weights, which need not add up to 1. With weights 3 and 1 and a
    // random value of 0.8, the roll is 3.2; it passes the first entry, becomes 0.2 and picks the
    // second.
    double roll = tier.GetWeightSum() * _random.Value();
    for (const SpinResultWeighted& entry : tier.Spins) {
        if (roll < entry.Weight)
            return entry.Result;
        roll -= entry.Weight;
    }
    return std::nullopt;
}

void SpinList::Recalculate(std::vector<SpinResult>& list) {
    const double bet = GameState.BetIndex;
    const auto energy = static_cast<double>(GameState.EnergyRemaining);
    const double segments = std::ceil(100 / SpinGenerationConfig.Requirements.GetWeightSum());
    const double spinsLeft = energy / bet;
    double count = std::min(spinsLeft, segments);
    // A zero bet or an empty requirements table divides by zero. A count of 0 leaves the batch
    // with its required spin alone.
    if (!std::isfinite(count))
        count = 0;

    const SpinResult required = GetSpinFromTier(SpinGenerationConfig.Requirements).value_or(SpinResult());
    list.push_back(required);
    const int64_t first = RewardProvider.GetSpinCoinReward(required);
    const int64_t toPay =
        Saturating::Add(Balance.Coins, Saturating::Multiply(GameState.EnergyRemaining, GameState.CoinsPerEnergy));
    double target = static_cast<double>(toPay) / std::ceil(spinsLeft / segments) - bet * static_cast<double>(first);

    const std::vector<SpinResultWeighted>& recommended = SpinGenerationConfig.Recommended.Spins;
    const auto candidates = static_cast<double>(recommended.size());
    // Starts at 1 because the required spin already takes one place: a count of 8 draws seven
    // more.
    for (int step = 1; step < count && !recommended.empty(); ++step) {
        std::vector<double> costs;
        for (const SpinResultWeighted& entry : recommended)
            costs.push_back(static_cast<double>(
                Saturating::Multiply(GameState.BetIndex, RewardProvider.GetSpinCoinReward(entry.Result))));
        const double share = target / (count - step) / candidates;
        double sum = 0;
        for (const double cost : costs)
            sum += share / cost;
        std::vector<double> weights;
        double total = 0;
        for (const double cost : costs) {
            // Each weight starts from an even split and moves with the step. Two candidates
            // costing 100 and 300 have parts of 0.75 and 0.25, so step 1 gives 0.625 and 0.375,
            // and step 2 gives 0.75 and 0.25.
            weights.push_back(1 / candidates + step * ((share / cost / sum - 1 / candidates) / candidates));
            total += weights.back();
        }
        double roll = total * _random.Value();
        for (size_t index = 0; index < weights.size(); ++index) {
            if (roll < weights[index]) {
                list.push_back(recommended[index].Result);
                target -= costs[index];
                break;
            }
            roll -= weights[index];
        }
    }

    for (SpinResult& result : list) {
        // A result with its third reel set is complete and keeps its symbols and order.
        if (result.Third != SpinResultType::None)
            continue;
        if (result.Second != SpinResultType::None) {
            result.Third = RandomFiller();
        } else if (_random.Value() > 0.6) {
            result.Second = result.Third = RandomFiller();
        } else {
            result.Second = RandomFiller();
            result.Third = RandomFiller();
        }
        result = SpinResultExtensions::Shuffle(result, _random);
    }
    _random.Shuffle(list);
    Log::Info("BALANCE {}", target);
}

SpinResultType SpinList::RandomFiller() {
    const std::vector<int>& fillers = SpinGenerationConfig.RandomFillers;
    // An empty filler list gives one fixed symbol, so the index is never drawn from a range of
    // zero.
    return static_cast<SpinResultType>(fillers.empty() ? 4 : fillers[_random.Next(static_cast<int>(fillers.size()))]);
}
