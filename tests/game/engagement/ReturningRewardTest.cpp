/*
 * Opens the reward window with three reward lists in turn, measures its panel and closes it
 * through the collect button.
 */
#include "data/currency/PlayerCurrency.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

using ReturningRewardTest = GameTest;

TEST_F(ReturningRewardTest, ThePanelIsTallerByARowForEachRewardInAListAndFixedForThePair) {
    // The coins and energy list has three entries yet takes the fixed 1094, not the 770 + 3 * 83 =
    // 1019 of the last case.
    const std::pair<std::vector<PlayerCurrency>, float> cases[] = {
        {{{CurrencyType::Coins, 500}, {CurrencyType::Energy, 2}, {CurrencyType::Coins, 300}}, 1094},
        {{{CurrencyType::Undo, 2}}, 770 + 83},
        {{{CurrencyType::Undo, 2}, {CurrencyType::HardCurrency, 5}, {CurrencyType::Coins, 100}}, 770 + 3 * 83},
    };
    for (const auto& [rewards, height] : cases) {
        SCOPED_TRACE(rewards.size());
        Get<UiOrchestrator>().Open(UiBlueprintType::ReturningReward, rewards);
        Seconds(1);
        EXPECT_EQ(Find("ReturningReward/Panel").Size().Y, height);
        Tap("ReturningReward/Collect");
        Seconds(1);
        // The next case opens the same window, so a leftover one ends the test here.
        ASSERT_FALSE(IsOpen(UiBlueprintType::ReturningReward));
    }
}

} // namespace
