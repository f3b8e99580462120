/*
 * Tests the daily wheel: the rounding of its prizes, the sector a spin stops on, and the limit on
 * premium spins. The saved record steers the helper, since a next spin in the past makes the
 * coming one free and one in the future makes it a premium spin. SetSpinning fixes the wheel's
 * angle, and FinishCollectingReward then pays the prize and moves on, so the two have to be called
 * in that order.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/DailySpinRecords.h"
#include "game/engagement/dailyspin/DailySpinHelper.h"
#include "tests/support/GameTest.h"

namespace {

class DailySpinTest : public GameTest {
protected:
    DailySpinHelper& Helper() { return Get<DailySpinHelper>(); }
    DailySpinInfo& Info() { return *Get<Library>().Get<DailySpinInfo>(); }

    /// The sector that the next free spin stops on, which is then collected.
    int SpinFree() {
        Info().NextSpin = ServerTime::Now().AddSeconds(-1);
        Helper().SetSpinning();
        // Each sector spans 45 degrees, so an angle of 90 is sector 2, counted from zero.
        const int sector = static_cast<int>(Helper().WheelAngle / 45);
        Helper().FinishCollectingReward();
        return sector;
    }
};

// 12,600 goes to the nearest thousand, while 72,500 goes to 70,000 and so lies on a coarser grid.
// 500 stays as it is and is not forced to a whole thousand.
TEST(DailySpinRewardsTest, PrizesLieOnAGridThatWidensWithTheirSize) {
    for (const auto [reward, rounded] : {std::pair<int64_t, int64_t>{7'250, 7'000},
                                         {7'750, 8'000},
                                         {12'600, 13'000},
                                         {72'500, 70'000},
                                         {49'999, 50'000},
                                         {500, 500}})
        EXPECT_EQ(DailySpinHelper::RoundReward(reward), rounded) << reward;
}

TEST_F(DailySpinTest, TheFreeSpinsFollowTheSequenceUnlessThePlayerWasAwayLong) {
    // With rows for long absences in place, such a row could decide the sector instead of the
    // sequence.
    Get<Library>().Clear<DailySpinNoSeenRewards>();
    std::vector<int> sectors;
    for (int spin = 0; spin < 3; ++spin)
        sectors.push_back(SpinFree());
    EXPECT_EQ(sectors, (std::vector{2, 0, 4})) << "the sequence's 3, 1 and 5, counted from one";

    // Rows for 48 and 96 hours: 50 hours away wins the 48-hour row's sector, exactly 48 wins none.
    Get<Library>().Add(std::make_shared<DailySpinNoSeenRewards>(DailySpinNoSeenRewards{1, 24, 6}));
    Get<Library>().Add(std::make_shared<DailySpinNoSeenRewards>(DailySpinNoSeenRewards{2, 48, 7}));
    // The rows are 24 hours with 6 and 48 hours with 7. The absence has to be longer than a row's
    // hours: 50 exceeds 48 and gives 7, while exactly 48 exceeds only 24 and gives 6.
    Info().LastSeenSpin = ServerTime::Now().AddHours(-50);
    EXPECT_EQ(Helper().GetNotSeenRewardIndex(Info()), 7);
    Info().LastSeenSpin = ServerTime::Now().AddHours(-48);
    EXPECT_EQ(Helper().GetNotSeenRewardIndex(Info()), 6);
    Info().LastSeenSpin = DateTime::MinValue();
    EXPECT_EQ(Helper().GetNotSeenRewardIndex(Info()), -1) << "a player who never spun";
}

TEST_F(DailySpinTest, APremiumSpinPaysTenTimesAndFiveADayAreAllowed) {
    Info().NextSpin = ServerTime::Now().AddHours(5);
    // The lambda returns a copy, so the free prizes stay as they were when the helper is asked
    // again for the premium ones.
    const std::vector<int64_t> free = [&] {
        Info().NextSpin = ServerTime::Now().AddSeconds(-1);
        return Helper().GetRewards(Info());
    }();
    Info().NextSpin = ServerTime::Now().AddHours(5);
    const std::vector<int64_t>& premium = Helper().GetRewards(Info());
    ASSERT_EQ(premium.size(), free.size());
    for (size_t i = 0; i < free.size(); ++i)
        EXPECT_EQ(premium[i], free[i] * 10);

    const int64_t coins = Balance(CurrencyType::Coins);
    Info().PurchasedPremium = true;
    // Read before the spin, because collecting moves the wheel on to its next step.
    const int64_t prize = Helper().Reward();
    Helper().SetSpinning();
    Helper().FinishCollectingReward();
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + prize);
    EXPECT_EQ(prize, premium[3]) << "the premium sequence's first step is sector 4, counted from one";
    EXPECT_EQ(Info().DayPurchaseCount, 1);
    Info().DayPurchaseCount = 4;
    EXPECT_FALSE(Helper().PremiumPurchaseLimitReached());
    Info().DayPurchaseCount = 5;
    EXPECT_TRUE(Helper().PremiumPurchaseLimitReached());
}

} // namespace
