/*
 * Checks how a tournament reward is turned into the items of a reward window and how amounts are
 * written as text. The tests hand TournamentRewardRows a reward and a layout of rows and compare
 * the items that come back. No game runs and no state is shared, so the tests can run in any
 * order.
 */
#include "economy/rewards/TournamentRewardRows.h"

#include <gmock/gmock.h>

namespace {

using enum TournamentRewardKind;
using Unpaid = TournamentRewardLayout::Unpaid;
namespace Texts = TournamentRewardTexts;

TEST(TournamentRewardRowsTest, AKindThatIsNotPaidIsLeftOutBlankOrHiddenAsTheWindowLists) {
    const TournamentReward reward{.Coins = 1500, .Chest = ChestType::GOLD};
    // The reward pays coins and a chest but no energy, so the middle row is the one that Missing
    // acts on. With Left two items come back and with the other values three, which keeps the
    // chest in third place.
    const std::vector<TournamentRewardRow> rows = {
        {Coins, Texts::Grouped}, {Energy, Texts::Grouped}, {Chest, Texts::None}};
    const TournamentRewardItemViewData coins{.Value = "1,500", .Icon = CurrencyType::Coins, .UseColor = true};
    const TournamentRewardItemViewData chest{.Icon = CurrencyType::ChestGold, .UseColor = true};
    struct Case {
        Unpaid Missing;
        std::vector<TournamentRewardItemViewData> Expected;
    };
    const std::vector<Case> cases = {
        {Unpaid::Left, {coins, chest}},
        {Unpaid::Blank, {coins, {.UseColor = true}, chest}},
        {Unpaid::Hidden, {coins, {.Disabled = true}, chest}},
        {Unpaid::HiddenRow,
         {coins, {.Value = "0", .Icon = CurrencyType::Energy, .UseColor = true, .Disabled = true}, chest}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TournamentRewardRows(reward, {.Rows = rows, .Missing = test.Missing, .UseColor = true}),
                  test.Expected)
            << static_cast<int>(test.Missing);
}

TEST(TournamentRewardRowsTest, EveryChestButGoldAndSilverShowsTheBronzeOne) {
    const std::vector<std::pair<ChestType, CurrencyType>> cases = {{ChestType::GOLD, CurrencyType::ChestGold},
                                                                   {ChestType::SILVER, CurrencyType::ChestSilver},
                                                                   {ChestType::BRONZE, CurrencyType::ChestBronze},
                                                                   {ChestType::FREE_CHEST, CurrencyType::ChestBronze}};
    for (const auto& [chest, icon] : cases) {
        const auto items = TournamentRewardRows({.Chest = chest}, {.Rows = {{Chest, Texts::None}}});
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].Icon.Target, icon) << ToString(chest);
    }
    // A reward without a chest gives no item here, so the layout's default for Missing drops an
    // unpaid row.
    EXPECT_TRUE(TournamentRewardRows({}, {.Rows = {{Chest, Texts::None}}}).empty());
}

// The ties show the rounding: 12,500 lies midway between 12k and 13k and goes to the even 12k,
// while 13,500 goes up to the even 14k. Rounding halves up would give 13k for the first.
TEST(TournamentRewardRowsTest, CoinsAboveAThousandRoundToTheNearestThousandTiesToEven) {
    EXPECT_EQ(Texts::RoundedShort(999), "999");
    EXPECT_EQ(Texts::RoundedShort(1000), "1k");
    EXPECT_EQ(Texts::RoundedShort(12'500), "12k");
    EXPECT_EQ(Texts::RoundedShort(13'500), "14k");
    EXPECT_EQ(Texts::RoundedShort(2'345'600), "2.3M");
    EXPECT_EQ(Texts::TimesGrouped(12'500), "x12,500");
}

} // namespace
