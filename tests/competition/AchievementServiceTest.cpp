/*
 * Exercises achievements from their saved lists over counting and claiming to the window that
 * shows them. A counter grows by increments, or follows the balance in the case of tickets.
 * Reaching the current stage's amount makes the kind claimable, and a claim pays the rewards and
 * moves the stage on while the counter stays. The fixture records update signals and the deposits
 * made by claims, and Listen has to be called again after a restart for a test that reads them.
 */
#include "competition/achievements/AchievementService.h"
#include "competition/AchievementsUpdateSignal.h"
#include "competition/achievements/AchievementsData.h"
#include "competition/achievements/window/AchievementController.h"
#include "data/Library.h"
#include "data/profile/AchievementsCache.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(AchievementsCacheTest, ReadsArraysOrTextsAndPadsEveryKind) {
    // Amount has two entries and needs 17 more to reach 19. Seen gets the same 17 on top of its
    // one, which makes 18, so the lists may differ in length after reading.
    const auto cache = FromJson<AchievementsCache>(Json::Parse(R"({"Stage":"1,2,3","Amount":[5,6],"Seen":[1]})"));
    ASSERT_EQ(cache.Amount.size(), 19u);
    EXPECT_THAT(std::vector(cache.Stage.begin(), cache.Stage.begin() + 4), ElementsAre(1, 2, 3, 0));
    EXPECT_EQ(cache.Amount[1], 6);
    EXPECT_EQ(cache.Seen.size(), 18u) << "the lists are padded together while Amount is short";

    // Written as long as the longer of Stage and Amount, with Seen cut or padded to that.
    AchievementsCache written{{1, 2}, {7, 8, 9}, {1, 1, 1, 1, 1}};
    const Json json = ToJson(written);
    EXPECT_EQ(json.ToText(), R"({"Stage":[1,2,0],"Amount":[7,8,9],"Seen":[1,1,1]})");
    // A save without any of the lists still yields one entry for every kind.
    EXPECT_EQ(FromJson<AchievementsCache>(Json::Parse("{}")).Stage.size(), 19u);
}

class AchievementTest : public GameTest {
protected:
    AchievementTest() { Listen(); }

    // Clears what was recorded and subscribes on the present signal bus. After a restart the
    // subscriptions of the earlier run no longer serve.
    void Listen() {
        Updates.clear();
        Deposits.clear();
        Get<SignalBus>().Subscribe<AchievementsUpdateSignal>(this, [this](const AchievementsUpdateSignal& update) {
            Updates.emplace_back(update.Index, update.Amount);
        });
        Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
            // Other deposits, such as those a test gives itself, are left out, so the list holds
            // claimed rewards only.
            if (deposit.Operation.Context.Context == "collect_achievement")
                Deposits.push_back(ToString(deposit.Operation.Currency.Type) + " " +
                                   std::to_string(deposit.Operation.Currency.Count) + " " +
                                   deposit.Operation.Context.SubContext);
        });
    }

    AchievementService& Achievements() { return Get<AchievementService>(); }
    /// The configured row of a kind, which a test may change for this run.
    AchievementsData& Row(AchievementType type) {
        // Hands out the library's own row, so a change is seen by the service at once. The kind
        // must be configured, since the result of the search is dereferenced unchecked.
        return *Get<Library>().GetAll<AchievementsData>().Find(
            [type](const AchievementsData& row) { return row.Type == static_cast<int>(type); });
    }

    std::vector<std::pair<int, int64_t>> Updates;
    std::vector<std::string> Deposits;
};

TEST_F(AchievementTest, ACounterThatReachesItsStageIsClaimedOncePaidAndReported) {
    using enum AchievementType;
    Achievements().Increment(SendGifts, 4);
    EXPECT_FALSE(Achievements().CanClaim(SendGifts));
    Achievements().Increment(SendGifts, 1);
    // The signal carries the gain and not the total: 4 and then 1, not 5.
    EXPECT_THAT(Updates, ElementsAre(std::pair(13, 4), std::pair(13, 1)));
    EXPECT_TRUE(Achievements().CanClaim(SendGifts)) << "equal to the stage's amount";
    EXPECT_EQ(Achievements().UnclaimedAchievements(), 1);
    EXPECT_THAT(Achievements().UnclaimedAchievementList(), ElementsAre(13));

    ASSERT_TRUE(Achievements().CollectReward(SendGifts));
    EXPECT_THAT(Deposits, ElementsAre("Coins 1000 SendGifts", "Energy 2 SendGifts"));
    EXPECT_EQ(Achievements().CurrentStage(SendGifts), 1);
    EXPECT_EQ(Achievements().CurrentAmount(SendGifts), 5) << "a claim never resets the counter";
    // A claim sends an update with -1 in place of a kind, so listeners must not use the index
    // without a check.
    EXPECT_EQ(Updates.back(), std::pair(-1, int64_t{0}));
    ASSERT_EQ(Events("achievement-claim").size(), 1u);
    const Json claim = Json::Parse(Events("achievement-claim")[0].TryString());
    EXPECT_EQ(claim.ToText(),
              R"({"Items":[{"Type":1,"Amount":1000},{"Type":3,"Amount":2}],"Type":"SendGifts","StageCompleted":1})");

    EXPECT_FALSE(Achievements().CollectReward(SendGifts)) << "the next stage wants 25";
    EXPECT_EQ(Deposits.size(), 2u);
    EXPECT_EQ(Achievements().UnclaimedAchievements(), 0);
}

TEST_F(AchievementTest, ThreeStagesOpenFirstAndTwoMoreOnceTheyAreClaimed) {
    using enum AchievementType;
    // Enough for all the stages at once. Since a claim leaves the counter alone, the stages can be
    // collected one after another without further progress.
    Achievements().Increment(HelpTeam, 10'000);
    EXPECT_EQ(Achievements().MaxStage(HelpTeam), 3);
    for (int claim = 0; claim < 3; ++claim)
        ASSERT_TRUE(Achievements().CollectReward(HelpTeam)) << claim;
    // The third claim opens two more stages.
    EXPECT_EQ(Achievements().MaxStage(HelpTeam), 5);
    EXPECT_TRUE(Achievements().CanClaim(HelpTeam));
    ASSERT_TRUE(Achievements().CollectReward(HelpTeam));
    ASSERT_TRUE(Achievements().CollectReward(HelpTeam));
    EXPECT_FALSE(Achievements().CanClaim(HelpTeam)) << "five stages are the most";
    EXPECT_FALSE(Achievements().CollectReward(HelpTeam));
    EXPECT_EQ(Achievements().CurrentStage(HelpTeam), 5);

    // A kind configured with fewer stages stops at its last, and a counter of 0 never claims, even against 0.
    Row(Build).Stages = {{.Amount = 0, .CoinReward = 10}};
    EXPECT_FALSE(Achievements().CanClaim(Build));
    // With the counter at 0 the stage was not claimable although 0 equals its amount. One step is
    // enough to claim it, and after that no stage is left.
    Achievements().Increment(Build, 1);
    ASSERT_TRUE(Achievements().CollectReward(Build));
    EXPECT_FALSE(Achievements().CanClaim(Build));
    // A value beyond the 19 kinds is answered with -1 and a refusal instead of a read outside the
    // lists.
    EXPECT_EQ(Achievements().CurrentStage(static_cast<AchievementType>(40)), -1);
    EXPECT_FALSE(Achievements().CollectReward(static_cast<AchievementType>(40)));
}

TEST_F(AchievementTest, TheTicketCounterFollowsTheBalanceAndIgnoresIncrements) {
    using enum AchievementType;
    auto& wallet = Get<PlayerCurrencyService>();
    const int64_t before = Balance(CurrencyType::Tickets);
    // The counter of tickets mirrors the wallet, so an increment is dropped and sends no signal.
    Achievements().Increment(Tickets, 50);
    EXPECT_TRUE(Updates.empty());
    Give(CurrencyType::Tickets, 12);
    EXPECT_EQ(Achievements().CurrentAmount(Tickets), before + 12);
    EXPECT_THAT(Updates, ElementsAre(std::pair(2, before + 12))) << "the new balance, not the gain";
    Updates.clear();
    ASSERT_TRUE(wallet.TryWithdraw({{"test"}, {CurrencyType::Tickets, 5}}));
    // 12 in and 5 out leave 7 above the start, so this counter can fall.
    EXPECT_EQ(Achievements().CurrentAmount(Tickets), before + 7);
    EXPECT_TRUE(Updates.empty()) << "a withdrawal sets the counter down without a signal";
}

TEST_F(AchievementTest, AShieldRewardIsPaidBesideCoinsAndEnergy) {
    using enum AchievementType;
    // The whole stage is replaced, so the rewards not named here fall back to their defaults. That
    // is why a single deposit is expected below.
    Row(Attacks).Stages[0] = {.Amount = 5, .ShieldReward = 30};
    Achievements().Increment(Attacks, 5);
    ASSERT_TRUE(Achievements().CollectReward(Attacks));
    EXPECT_THAT(Deposits, ElementsAre("ShieldMinutes 30 Attacks"));
    EXPECT_EQ(Achievements().CurrentStage(Attacks), 1);
    const Json claim = Json::Parse(Events("achievement-claim")[0].TryString());
    // The claim's report gives plain amounts: 30 minutes are written as 30, not in the thousandths
    // of the offers.
    EXPECT_EQ(claim["Items"].ToText(), R"([{"Type":13,"Amount":30}])");
}

TEST_F(AchievementTest, AStageIsAnnouncedOnceAndThatIsKeptAcrossARestart) {
    using enum AchievementType;
    Achievements().Increment(DailySpin, 1);
    EXPECT_FALSE(Achievements().HasSeenPopup(DailySpin));
    // The result tells whether this call was the first, so a caller can announce the stage exactly
    // once.
    EXPECT_TRUE(Achievements().SetSeenPopup(DailySpin));
    EXPECT_FALSE(Achievements().SetSeenPopup(DailySpin));
    EXPECT_TRUE(Achievements().HasSeenPopup(DailySpin));
    ASSERT_EQ(Events("achievement-seen").size(), 1u);
    EXPECT_EQ(Events("achievement-seen")[0].TryString(), "DailySpin:1");

    Restart();
    EXPECT_TRUE(Achievements().HasSeenPopup(DailySpin));
    EXPECT_EQ(Achievements().CurrentAmount(DailySpin), 1);
    // Having been announced does not count as claimed: the reward is still waiting after the
    // restart.
    EXPECT_TRUE(Achievements().CanClaim(DailySpin));
}

TEST_F(AchievementTest, InTheBoardGameGroupTheEnergyIsPaidAsRolls) {
    // The group is set before the restart so that the new run starts with it. The recording is
    // then renewed, because the test reads the deposits.
    Device().Server().SetGroups({"board_game"});
    Restart();
    Listen();
    Achievements().Increment(AchievementType::ReceiveGifts, 5);
    ASSERT_TRUE(Achievements().CollectReward(AchievementType::ReceiveGifts));
    EXPECT_THAT(Deposits, ElementsAre("Coins 1000 ReceiveGifts", "Rolls 2 ReceiveGifts"));
    EXPECT_EQ(Json::Parse(Events("achievement-claim")[0].TryString())["Items"][1]["Type"].TryInt(), 44);
}

TEST_F(AchievementTest, ASavedStageBelowZeroIsNeitherClaimedNorListed) {
    using enum AchievementType;
    // Written straight into the saved list, as no claim leads below zero. The counter of 100 is
    // far beyond the first stage's 5, so only the bad stage can be what blocks the claim.
    Get<Library>().Get<AchievementsCache>()->Stage[static_cast<size_t>(SendGifts)] = -3;
    Achievements().Increment(SendGifts, 100);
    EXPECT_FALSE(Achievements().CanClaim(SendGifts));
    EXPECT_FALSE(Achievements().CollectReward(SendGifts));
    EXPECT_EQ(Achievements().UnclaimedAchievements(), 0);
    EXPECT_TRUE(Deposits.empty());

    Get<UiOrchestrator>().Open(UiBlueprintType::Achievements);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::Achievements); }));
    const auto& shown = Get<AchievementController>().Shown().EntryData;
    // One fewer than the 17 rows of an intact save: the kind with the bad stage is missing, and
    // the others are shown.
    EXPECT_EQ(shown.size(), 16u);
    EXPECT_TRUE(std::ranges::none_of(shown, [](const auto& entry) { return entry.Type == 13; }));
}

// A row at its first stage unless told otherwise. A stage above maxStage makes it mastered.
AchievementEntryViewData Entry(int64_t collected, int64_t need, int stage = 0, int maxStage = 2) {
    return {.Collected = collected, .NeedToCollect = need, .Stage = stage, .MaxStage = maxStage};
}

TEST(AchievementComparerTest, ClaimableFirstThenByProgressAndMasteredLast) {
    // -1 puts the first row ahead. 100 of 100 goes before 99 of 100 because it can be claimed, and
    // 50 of 100 before 10 of 100. The row at stage 5 with a last stage of 4 goes behind an empty
    // one although it has progress. 1 of 3 and 2 of 6 are equal, and so are two rows with a target
    // of 0.
    const auto& comparer = AchievementController::AchievementComparer::Instance;
    const struct {
        AchievementEntryViewData X, Y;
        int Expected;
    } cases[] = {
        {Entry(300, 100), Entry(100, 100), -1}, {Entry(100, 100), Entry(99, 100), -1},
        {Entry(50, 100), Entry(10, 100), -1},   {Entry(5, 100, 5, 4), Entry(0, 100), 1},
        {Entry(10, 0), Entry(10, 0), 0},        {Entry(1, 3), Entry(2, 6), 0},
    };
    for (const auto& [x, y, expected] : cases) {
        EXPECT_EQ(comparer.Compare(x, y), expected) << x.Collected << "/" << x.NeedToCollect;
        // Swapping the rows must flip the sign, otherwise sorting with this comparer would have no
        // consistent order.
        EXPECT_EQ(comparer.Compare(y, x), -expected);
    }
    EXPECT_EQ(Entry(10, 0).Fraction(), 0.0) << "a target of 0 shows an empty bar";
    EXPECT_EQ(Entry(5, 10).Fraction(), 0.5);
}

TEST_F(AchievementTest, TheWindowListsClaimableKindsFirstAndCountsThemAsAnnounced) {
    using enum AchievementType;
    // 100 of 5,000 coins is 2 percent and not claimable, while 5 of 5 gifts is. The gifts
    // therefore lead the list and the coins follow as the best of the rest.
    Achievements().Increment(Coins, 100);
    Achievements().Increment(ReceiveGifts, 5);
    Get<UiOrchestrator>().Open(UiBlueprintType::Achievements, 3);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::Achievements); }));
    const auto& shown = Get<AchievementController>().Shown();
    ASSERT_EQ(shown.EntryData.size(), 17u) << "every kind but Invite and DoubleRaid";
    EXPECT_EQ(shown.EntryData[0].Type, static_cast<int>(ReceiveGifts));
    EXPECT_EQ(shown.EntryData[0].Title, "Popular friend");
    EXPECT_EQ(shown.EntryData[0].SubTitle, "Claim 5 gifts");
    EXPECT_EQ(shown.EntryData[1].Type, static_cast<int>(Coins)) << "then the furthest along";
    EXPECT_EQ(shown.EntryData[1].SubTitle, "Earn 5,000 coins");
    // The row holds the index of the last open stage, counted from 0, so 2 stands for the three
    // stages that are open at first.
    EXPECT_EQ(shown.EntryData[0].MaxStage, 2);
    // The number passed on opening arrives as the list's position.
    EXPECT_EQ(shown.Position, 3);
    EXPECT_FALSE(shown.RefreshUi) << "only the opening frame scrolls";
    // Opening the window counts as the announcement for the kinds that can be claimed, so no popup
    // for them is due afterwards.
    EXPECT_TRUE(Achievements().HasSeenPopup(ReceiveGifts));
    EXPECT_FALSE(Achievements().HasSeenPopup(Coins)) << "not reached yet";
}

} // namespace
