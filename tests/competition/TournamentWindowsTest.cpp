#include "competition/TournamentViews.h"
#include "competition/tournament/window/TournamentBadgeView.h"
#include "competition/tournament/window/TournamentController.h"
#include "competition/tournament/window/TournamentIncreaseAnimation.h"
#include "competition/tournament/window/TournamentPopups.h"
#include "competition/tournament/window/TournamentWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(TournamentWindows, ClaimBracketsByRank) {
    const std::pair<int, std::optional<int>> cases[] = {
        {0, std::nullopt}, {1, 3}, {3, 3}, {4, 5}, {5, 5}, {6, 10}, {10, 10}, {11, 25}, {25, 25}, {26, std::nullopt}};
    for (const auto& [rank, bracket] : cases)
        EXPECT_EQ(TournamentClaimController::GetBracket(rank), bracket) << rank;
}

TEST(TournamentWindows, ClaimShowsSevenKindsAndCountsThosePaid) {
    const TournamentReward coinsOnly{.Coins = 1500};
    const auto items = TournamentClaimController::RewardItems(coinsOnly);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_FALSE(items[0].Disabled);
    EXPECT_EQ(items[0].Value, "1,500");
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_TRUE(items[i].Disabled) << i;
    EXPECT_EQ(TournamentClaimController::GetCount(coinsOnly), 1);
    EXPECT_EQ(TournamentClaimController::GetCount({.Coins = 5, .Chest = ChestType::SILVER, .Rolls = 2}), 3);
    EXPECT_EQ(TournamentClaimController::GetCount(TournamentReward::Empty()), 0);
}

// Tiers whose bounds are equal, and badges that need nothing, show an empty bar rather than dividing by zero.
TEST(TournamentWindows, BarsClampUncheckedData) {
    EXPECT_FLOAT_EQ(BonusBarFraction(50, 0, 100), 0.5f);
    EXPECT_FLOAT_EQ(BonusBarFraction(150, 0, 100), 1);
    EXPECT_FLOAT_EQ(BonusBarFraction(-5, 0, 100), 0);
    EXPECT_FLOAT_EQ(BonusBarFraction(100, 100, 100), 0);
    EXPECT_FLOAT_EQ(TournamentBadgeView::ProgressFill(4, 10), 0.4f);
    EXPECT_FLOAT_EQ(TournamentBadgeView::ProgressFill(4, 0), 0);
    EXPECT_FLOAT_EQ(TournamentBadgeView::ProgressFill(12, 10), 1);
    // A prize box's scale by its number, from the template's scales: the sign is dropped, a number past the last
    // takes the last, and a template without scales keeps the box as drawn.
    const std::vector<float> scales{1, 0.8f, 0.9f};
    EXPECT_FLOAT_EQ(TournamentBonusRewardItem::PrizeScale(scales, 1), 0.8f);
    EXPECT_FLOAT_EQ(TournamentBonusRewardItem::PrizeScale(scales, -2), 0.9f);
    EXPECT_FLOAT_EQ(TournamentBonusRewardItem::PrizeScale(scales, 7), 0.9f);
    EXPECT_FLOAT_EQ(TournamentBonusRewardItem::PrizeScale({}, 3), 1);
}

TEST(TournamentWindows, RowsCutNamesAndWritePoints) {
    EXPECT_EQ(TournamentEntry::ShortName("Eightchr"), "Eightchr");
    EXPECT_EQ(TournamentEntry::ShortName("Ninechars"), "Ninechar..");
    EXPECT_EQ(TournamentEntry::ShortName("Ünterhöh"), "Ünterhöh") << "eight letters, ten bytes";
    EXPECT_EQ(TournamentEntry::ShortName("Александр"), "Александ..");
    EXPECT_EQ(TournamentController::PointsText(1500, false), "1,500");
    EXPECT_EQ(TournamentController::PointsText(999, false), "999");
    EXPECT_EQ(TournamentController::PointsText(999, true), "999");
}

// A particle as far from the target as its system keeps 95 percent of its life, one at the target none, and one past
// its system's distance more than all; a system standing on the target kills its particles at once.
TEST(TournamentWindows, IncreaseParticlesDieAtTheirTarget) {
    const struct {
        float Distance, SystemDistance, Share;
    } cases[] = {{100, 100, 0.95f}, {0, 100, 0}, {2, 100, 0}, {50, 100, 0.45f}, {200, 100, 1.95f}, {10, 0, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TournamentParticleManipulator::LifetimeShare(c.Distance, c.SystemDistance), c.Share)
            << c.Distance << " of " << c.SystemDistance;
    EXPECT_EQ(TournamentIncreaseAnimationView::AmountText(999), "+999");
    EXPECT_EQ(TournamentIncreaseAnimationView::AmountText(1250), "+1,250");
    EXPECT_EQ(TournamentIncreaseAnimationView::AmountText(1234567), "+1,234,567");
}

} // namespace
