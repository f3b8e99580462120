/*
 * Checks how SpinList draws from weighted tiers, fills a batch and prices a result, with a
 * hand-made configuration and a fixed seed. The constructor sets configuration, game state and
 * reward table; the tests then call single steps or a whole Recalculate on that list.
 */
#include "game/spinner/generation/SpinList.h"
#include "engine/system/Random.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using enum SpinResultType;

class SpinListTest : public testing::Test {
protected:
    SpinListTest() {
        List.SpinGenerationConfig = {
            .Requirements = {{{SpinResult::Attack(), 25}}},
            .Recommended = {{{{SmallCoins, None, None}, 1}, {{LargeCoins, LargeCoins, None}, 1}}},
            .RandomFillers = {int(Raid), int(Shields)}};
        List.GameState = {.BetIndex = 1, .EnergyRemaining = 1000, .CoinsPerEnergy = 50};
        List.RewardProvider.SetRewardSettings({.S1 = 10, .L1 = 20, .L2 = 40, .Attack = 100});
    }

    // Must stay declared before List, which is built from it, since members are initialised in
    // declaration order.
    Random Generator{5};
    SpinList List{Generator};
};

TEST_F(SpinListTest, ATierWithoutWeightGivesNothing) {
    EXPECT_FALSE(List.GetSpinFromTier({{{SpinResult::Raid(), 0}}}));
    EXPECT_FALSE(List.GetSpinFromTier({}));
    // Raid's weight of 0 takes it out of the draw, so Attack comes whatever the generator rolls.
    EXPECT_EQ(List.GetSpinFromTier({{{SpinResult::Raid(), 0}, {SpinResult::Attack(), 2}}}), SpinResult::Attack());
}

TEST_F(SpinListTest, ABatchIsAsLongAsTheRequirementsWeightOrTheEnergyAllows) {
    for (int batch = 0; batch < 20; ++batch) {
        std::vector<SpinResult> spins;
        List.Recalculate(spins);
        EXPECT_EQ(spins.size(), 4u); // 100 / 25, the required spin and three more
        EXPECT_EQ(std::ranges::count(spins, SpinResult::Attack()), 1);
        for (const SpinResult& spin : spins) {
            EXPECT_EQ(spin.GetEmptyCount(), 0) << spin.ToString();
            EXPECT_FALSE(spin.Contains(Attack) && !spin.AllEqual()) << spin.ToString();
        }
    }
    // The same requirement would give four spins, but 30 energy at this bet pays for three.
    List.GameState = {.BetIndex = 10, .EnergyRemaining = 30, .CoinsPerEnergy = 50};
    std::vector<SpinResult> spins;
    List.Recalculate(spins);
    EXPECT_EQ(spins.size(), 3u);
}

TEST_F(SpinListTest, ResultsArePricedByTheirCoinDigits) {
    EXPECT_EQ(List.RewardProvider.GetCoinResultCount({Mummy, Mummy, Cleo}), (CoinResultCount{2, 1}));
    // One small and two large coins: S1 + L2 = 10 + 40 = 50.
    EXPECT_EQ(List.RewardProvider.GetCoinResultEarned(1, 2), 50);
    EXPECT_EQ(List.RewardProvider.GetSpinCoinReward(SpinResult::Attack()), 100);
}

} // namespace
