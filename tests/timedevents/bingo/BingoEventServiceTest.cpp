/*
 * Plays the team bingo against a test server and checks the card, the calls, the collected items
 * and the points shared with the team. The main fixture joins a team while event 900 runs and
 * silences the scripted mates, so that points change just where a test says so. Tests then either
 * drive the service directly, write into its cache to set up a rare state, or score on the server
 * and let the hub or a sync bring the points in. Results are read back from the cache, the
 * server's record of calls, telemetry and the deposits the fixture gathers.
 */
#include "social/teams/bingo/BingoEventService.h"

#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/BingoEventRecords.h"
#include "data/records/UserData.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/json/JsonMapper.h"
#include "server/Backend.h"
#include "server/world/World.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoLeaderboarController.h"
#include "social/teams/bingo/BingoPayoutController.h"
#include "social/teams/bingo/BingoRecords.h"
#include "tests/events/EventFixture.h"
#include "tests/net/sync/LateSync.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

/// A member of "Tile Tamers", whose scripted mates score only when told to, while a bingo of 71 calls runs.
class BingoServiceTest : public EventFixture {
protected:
    explicit BingoServiceTest(std::string_view addOn = R"({"MinWin": 70, "MaxWin": 70})") {
        // With a chance of 0 the mates add no points of their own, which the exact sums below
        // depend on.
        Device().Server().PeerRule("Score", "Chance", 0);
        // Equal bounds leave no choice of length: 70 and 70 give the 71 calls that the tests count
        // on.
        StartWith({Running(45, 900, 7, addOn)});
        bool answered = false;
        Get<TeamHubCalls>().JoinTeam({.TeamId = 101}, [&](auto reply) { answered = reply && reply->Success; });
        EXPECT_TRUE(RunUntil([&] { return Get<TeamsService>().HasTeam() && Bingo().IsActive(); }));
        Seconds(3); // the sync that joining asks for
        // Subscribing after the join and its sync keeps earlier deposits out of Paid.
        Get<SignalBus>().Subscribe<DepositedCurrency>(
            this, [this](const DepositedCurrency& deposit) { Paid.push_back(deposit.Operation); });
    }

    BingoEventService& Bingo() { return Get<BingoEventService>(); }
    BingoEventCache& Cache() { return *Bingo().Cache(); }
    int64_t Tokens() { return Get<PlayerCurrencyService>().GetCount(CurrencyType::TeamToken); }
    // Gives the difference, so the argument is the balance wanted and not an amount to add; the
    // difference is negative when the balance is higher.
    void SetTokens(int64_t count) { Give(CurrencyType::TeamToken, count - Tokens()); }
    // Adds up the whole record of hub calls for event 900, including those from before a test's
    // own steps. Compare two readings to get what a step has sent.
    int64_t SentPoints() {
        int64_t sum = 0;
        for (const Json& call : Device().Server().HubCalls("UpdateEventProgress"))
            if (call["arguments"][0]["eventId"].TryInt() == 900) // the team chest hears them too
                sum += call["arguments"][0]["deltaPoints"].TryLong();
        return sum;
    }

    // Operations of the deposits heard since the fixture was ready, in order; tests pick theirs by
    // the context's name.
    std::vector<CurrencyOperation> Paid;
};

TEST_F(BingoServiceTest, SeventyOneTokensCompleteTheCardAndTheirPointsReachTheTeam) {
    ASSERT_TRUE(Bingo().TryGenerateGameAndPlayableSequence(true));
    EXPECT_FALSE(Bingo().TryGenerateGameAndPlayableSequence(false)) << "the card stays";
    const BingoEventCache& cache = Cache();
    const std::vector<int>& card = cache.GameBoardNumbers;
    ASSERT_EQ(card.size(), 25u);
    for (int cell = 0; cell < 25; ++cell) {
        if (cell == 12) {
            EXPECT_EQ(card[cell], 0) << "the free cell";
            continue;
        }
        // Each run of five cells has its own fifteen numbers: cell 13 gives 13 / 5 = 2, so 31 to
        // 45, and cell 24 gives 61 to 75.
        EXPECT_GE(card[cell], cell / 5 * 15 + 1);
        EXPECT_LE(card[cell], cell / 5 * 15 + 15);
    }
    // 24 different numbers and the 0 of the free cell make 25, so no number stands on the card
    // twice.
    EXPECT_EQ(std::set<int>(card.begin(), card.end()).size(), 25u);
    EXPECT_EQ(cache.PlayableSequence.size(), 71u);
    EXPECT_EQ(cache.OriginalGameLength, 71);
    EXPECT_THAT(card, testing::Contains(cache.PlayableSequence.back())) << "the last call completes the card";
    EXPECT_THAT(cache.PlayableSequence, testing::Not(testing::Contains(0)));

    SetTokens(71);
    const int64_t sentBefore = SentPoints();
    // Seven rounds of 10 use 70 of the 71 tokens. The wait after the fourth round lets time pass
    // in the middle of the game, and the points sent must still add up to 71 at the end.
    for (int call = 0; call < 7; ++call) {
        Bingo().CallWithTokens(10);
        if (call == 3)
            Seconds(5);
    }
    EXPECT_FALSE(Bingo().IsGameFinished()) << "70 tokens leave one number";
    // 20 calls are asked for with one token and one number left, so one is made. It is a hit
    // because the sequence ends on a number of the card.
    EXPECT_EQ(Bingo().CallWithTokens(20).Hits.size(), 1u);
    EXPECT_TRUE(Bingo().IsGameFinished());
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(cache.MyEventPoints, 71);
    EXPECT_TRUE(Bingo().CallWithTokens(10).Hits.empty()) << "no token and no number is left";
    Seconds(5);
    EXPECT_EQ(SentPoints() - sentBefore, 71);
    EXPECT_EQ(Bingo().Batch(), 0);
}

TEST_F(BingoServiceTest, TheFirstCardsGiveTheWholeSetWhichPaysCoinsAChestAMilestoneAndAChatLine) {
    std::vector<int> given;
    // Six cards hold five different items, as 104 comes twice. The set is therefore complete only
    // with the sixth card, which brings 105.
    for (int card = 0; card < 6; ++card) {
        const int id = Bingo().GetNextGiftableItemId(false);
        given.push_back(id);
        Bingo().GiftBingoItem(Bingo().GetBingoItemById(id));
        EXPECT_EQ(Bingo().IsFullItemSetAvailable(), card == 5);
    }
    EXPECT_THAT(given, testing::ElementsAre(101, 102, 103, 104, 104, 105));

    // Counts are taken before the claim, so that calls made earlier do not matter and exactly one
    // more of each is expected.
    const size_t milestones = Device().Server().HubCalls("ReachEventMilestone").size();
    const size_t chats = Device().Server().HubCalls("SendChat").size();
    EXPECT_EQ(Bingo().ClaimFullItemSet(), 25000);
    EXPECT_EQ(Bingo().ClaimFullItemSet(), 0) << "one set, one reward";
    Frames(5);
    EXPECT_EQ(std::ranges::count_if(Paid,
                                    [](const CurrencyOperation& paid) {
                                        return paid.Context.Context == "bingo_toolbox" &&
                                               paid.Currency == PlayerCurrency(CurrencyType::Coins, 25000);
                                    }),
              1);
    const auto calls = Device().Server().HubCalls("ReachEventMilestone");
    ASSERT_EQ(calls.size(), milestones + 1);
    EXPECT_EQ(calls.back()["arguments"][0]["count"].TryInt(), 666);
    ASSERT_EQ(Device().Server().HubCalls("SendChat").size(), chats + 1);
    EXPECT_THAT(Device().Server().HubCalls("SendChat").back().ToText(),
                testing::HasSubstr("has completed the collection"));
    EXPECT_TRUE(IsOpen(UiBlueprintType::ChestClaim)) << "the gold chest opens";
    EXPECT_TRUE(Events("bingo-event-toolbox-collected").empty()) << "no building event runs, so no toolbox";
    EXPECT_EQ(Cache().CompletedCollections, 1);
    // A claim takes one of each item: 104 goes from 2 to 1, and 101 from 1 to 0.
    EXPECT_EQ(Bingo().GetItemCountById(104), 1) << "the spare stays";
    EXPECT_EQ(Bingo().GetItemCountById(101), 0);

    // Later sets are drawn from the shuffled order: 7 to 13 items, the fifth last.
    const std::vector<int> later = (Bingo().TryGenerateItemGiftList(), Cache().ItemGiftList);
    EXPECT_GE(later.size(), 7u);
    EXPECT_LE(later.size(), 13u);
    EXPECT_EQ(later.back(), Cache().ItemWeights.at(4));
}

TEST_F(BingoServiceTest, TheTeamsPointsBecomeNumbersAwayAndOnline) {
    Bingo().TryGenerateGameAndPlayableSequence(false);
    BingoEventCache& cache = Cache();
    // Away: 40 points at 0.25 give 10, capped at 5.
    cache.CurrentPoints = 0;
    // The cache stands at 0 points and the team at 40, so 40 are new. Handling them also moves
    // CurrentPoints up to 40, so the same points are not counted again.
    Bingo().Progress()->PointsAtStartup = 40;
    Bingo().StartupHandleOfflineFlow();
    EXPECT_EQ(cache.NumbersEarnedOffline, 5);
    EXPECT_EQ(cache.CurrentPoints, 40);
    cache.NumbersEarnedOffline = 3;
    // 48 - 40 = 8 new points give 2 numbers, which with the 3 still waiting make 5, just at the
    // cap.
    Bingo().Progress()->PointsAtStartup = 48;
    Bingo().StartupHandleOfflineFlow();
    EXPECT_EQ(cache.NumbersEarnedOffline, 5);

    // Online: a mate's 3 points wait, 2 more make one number.
    const auto others = Get<TeamsService>().GetMyTeamCache()->Members;
    std::string mate;
    // Ends with the last listed member who is not the player; any mate would do.
    for (const auto& member : *others)
        if (member.UserData->UserId() != Get<Library>().Get<MeUserData>()->UserId())
            mate = member.UserData->UserId();
    ASSERT_FALSE(mate.empty());
    // A number takes four points here: 3 give none but are remembered, and 3 + 2 = 5 give one.
    Bingo().UpdateOnlineNumbersGifted(mate, 3);
    EXPECT_EQ(cache.NumbersEarnedOnline, 0);
    Bingo().UpdateOnlineNumbersGifted(mate, 2);
    EXPECT_EQ(cache.NumbersEarnedOnline, 1);
    EXPECT_EQ(cache.NumbersEarnedOnlineRaw, 1);
    Bingo().UpdateOnlineNumbersGifted(Get<Library>().Get<MeUserData>()->UserId(), 100);
    EXPECT_EQ(cache.NumbersEarnedOnline, 1) << "the player's own points earn nothing";
    // Calls with 0 points still go through the list of recent callers, and thirty of them must not
    // make it longer than 20.
    for (int caller = 0; caller < 30; ++caller)
        Bingo().UpdateOnlineNumbersGifted(mate, 0);
    EXPECT_LE(cache.RecentActiveCallers.size(), 20u);

    // Earned numbers count only hits, and name a giver for each.
    const int hitsBefore = cache.NumNumbersHit;
    // The 3 asked for are hits, however many misses come before the third. Those misses go into
    // NumPlayed alone, so hits and NumPlayed together make up the calls.
    const auto result = Bingo().CallNumbers(3, true, false);
    EXPECT_EQ(result.Hits.size(), 3u);
    EXPECT_EQ(cache.NumNumbersHit, hitsBefore + 3);
    EXPECT_EQ(cache.NumPlayed, static_cast<int>(result.Misses.size()));
    EXPECT_THAT(cache.NumbersMissed, testing::IsEmpty());
    // Givers are kept by position on the card, so the number that was hit is first turned into its
    // cell.
    const auto cell = std::ranges::find(cache.GameBoardNumbers, result.Hits[0]) - cache.GameBoardNumbers.begin();
    EXPECT_EQ(cache.GameBoardNumberGifters.at(cell), mate);
}

TEST_F(BingoServiceTest, ABusyTeamShortensTheGame) {
    Bingo().TryGenerateGameAndPlayableSequence(true);
    // The card's numbers in the order they would be called, noted before the game is shortened and
    // compared with the same list afterwards.
    const std::vector<int> cardOrder = [&] {
        std::vector<int> order;
        for (const int number : Cache().PlayableSequence)
            if (std::ranges::find(Cache().GameBoardNumbers, number) != Cache().GameBoardNumbers.end())
                order.push_back(number);
        return order;
    }();
    // The first total is the starting point, and the 20 points gained after it take two calls off:
    // 71 - 2 = 69.
    Bingo().UpdateLatestPoints(1000);
    Bingo().UpdateLatestPoints(1020);
    EXPECT_EQ(Bingo().CurrentAdvisableGameLengthDelta(), -2);
    Bingo().TryGenerateGameAndPlayableSequence(false);
    EXPECT_EQ(Cache().PlayableSequence.size(), 69u);
    std::vector<int> kept;
    for (const int number : Cache().PlayableSequence)
        if (std::ranges::find(Cache().GameBoardNumbers, number) != Cache().GameBoardNumbers.end())
            kept.push_back(number);
    EXPECT_EQ(kept, cardOrder) << "the card's numbers keep their order";
    // At the rate of the first step, 1980 further points would take off far more than 20 calls, so
    // the cut has a bound.
    Bingo().UpdateLatestPoints(3000);
    EXPECT_EQ(Bingo().CurrentAdvisableGameLengthDelta(), -20);
}

TEST_F(BingoServiceTest, ABusyTeamShortensAGameUnderWayByTheCallsItAsks) {
    Bingo().TryGenerateGameAndPlayableSequence(true);
    SetTokens(30);
    Bingo().CallWithTokens(30);
    const BingoEventCache& cache = Cache();
    ASSERT_GT(cache.NumNumbersHit, 0);
    // A call counts either as a number hit or as one played, so the two add up to the 30 tokens
    // spent.
    ASSERT_EQ(cache.NumNumbersHit + cache.NumPlayed, 30);
    Bingo().UpdateLatestPoints(1000);
    Bingo().UpdateLatestPoints(1020);
    Bingo().TryGenerateGameAndPlayableSequence(false);
    // 71 less the two taken off and the 30 already called leaves 39. The sequence holds just the
    // calls still to come, so those made must not be added again.
    EXPECT_EQ(cache.PlayableSequence.size(), 71u - 2 - 30) << "the game has two calls fewer than it was to have";
    EXPECT_THAT(cache.GameBoardNumbers, testing::Contains(cache.PlayableSequence.back()));
    // 100 tokens are more than the 39 calls left; the game stops when the card is complete, at 30
    // + 39 = 69.
    SetTokens(100);
    Bingo().CallWithTokens(100);
    EXPECT_TRUE(Bingo().IsGameFinished());
    EXPECT_EQ(cache.NumNumbersHit + cache.NumPlayed, 69);
}

TEST_F(BingoServiceTest, AnEndedEventsItemsJoinTheLeftoversThatStillWait) {
    BingoEventCache& cache = Cache();
    // One 101 already waits and two more come from the ended event, which makes 3. 102 joins with
    // 1, and 103 is left out because its count is 0.
    cache.PayoutItems = {{101, 1}};
    cache.PayoutItemGroupId = 1;
    cache.Items = {{101, 2}, {102, 1}, {103, 0}};
    // An identifier other than the running 900, valid until a moment long past, makes the cache
    // look like that of an ended event.
    cache.EventIdentifier = 1;
    cache.EventValidUntil = 1;
    Bingo().TryReset();
    EXPECT_THAT(cache.PayoutItems, testing::ElementsAre(SimpleBingoItem(101, 3), SimpleBingoItem(102, 1)));
    EXPECT_EQ(cache.PayoutItemGroupId, 1);
    EXPECT_THAT(cache.Items, testing::IsEmpty());
    EXPECT_EQ(cache.EventIdentifier, 900) << "the cache follows the running event";
}

TEST_F(BingoServiceTest, ASyncAnsweredAfterThePushesKeepsTheirPointsAndOneAnsweredBeforeTakesThemAfter) {
    Bingo().TryGenerateGameAndPlayableSequence(false);
    LateSync sync(*this);
    std::string mate;
    Device().Server().Change([&](server::Backend& backend) {
        mate = server::World::ScriptedMembers(backend, 101, Get<Library>().Get<MeUserData>()->UserId()).at(0);
    });
    // The mate's points reach the game by the hub.
    const auto score = [&](int64_t points) {
        Device().Server().Change(
            [&](server::Backend& backend) { server::World::Score(backend, 101, 900, mate, points); });
    };
    // -1 means no progress is there yet, and 0 that the mate is not among the contributors, so
    // waiting for 8 cannot end early on either.
    const auto heard = [&] {
        const BingoEventProgressData* progress = Bingo().Progress();
        if (!progress)
            return -1;
        const auto found = progress->Contributors.find(mate);
        return found == progress->Contributors.end() ? 0 : found->second;
    };
    BingoEventCache& cache = Cache();
    ASSERT_EQ(cache.NumbersEarnedOnline, 0);

    // The pushes come first, and then the answer that was read before them: 8 points make two numbers, once.
    const int before = sync.Ask(true);
    score(8);
    ASSERT_TRUE(RunUntil([&] { return heard() == 8; }));
    EXPECT_EQ(cache.NumbersEarnedOnline, 2);
    EXPECT_EQ(sync.Loads(), before) << "the answer is still on its way";
    // The answer was read before the 8 points, yet taking it in must neither set the mate back to
    // 0 nor count the points a second time.
    sync.Landed(before);
    EXPECT_EQ(heard(), 8);
    EXPECT_EQ(cache.CurrentPoints, 8);
    EXPECT_EQ(Bingo().Progress()->PointsAtStartup, 8);

    // The answer comes first, and then the pushes: the mate's 4 new points make one more number.
    sync.Landed(sync.Ask(false));
    EXPECT_EQ(cache.NumbersEarnedOffline, 0) << "the points were heard online already";
    score(4);
    ASSERT_TRUE(RunUntil([&] { return heard() == 12; }));
    EXPECT_EQ(cache.NumbersEarnedOnline, 3);
    EXPECT_EQ(cache.CurrentPoints, 12);
    sync.Landed(sync.Ask(false));
    EXPECT_EQ(cache.NumbersEarnedOffline, 0);
    EXPECT_EQ(Bingo().Progress()->PointsAtStartup, 12);
}

/// No bingo is listed at all.
class BingoUnlistedTest : public EventFixture {};

TEST_F(BingoUnlistedTest, JoiningATeamSyncsTheGameAndItsLoadSettlesAnEndedBingosCache) {
    StartWith({});
    // The reference is taken before the sync and read after it, so the load has to settle this
    // same cache object.
    BingoEventCache& cache = *Get<BingoEventService>().Cache();
    cache.Items = {{101, 2}, {102, 0}};
    // No event is listed, so 800 cannot be running. Its two 101 move to the payout, 102 is dropped
    // for its count of 0, and the identifier ends at 0.
    cache.EventIdentifier = 800;
    int loads = 0;
    // Subscribed before the join, so the load that the join brings about cannot be missed.
    Get<SignalBus>().Subscribe<LoadCompletedSignal>(this, [&] { ++loads; });
    const size_t synced = Device().Server().Requests("GET", "/profiles/").size();
    Get<TeamHubCalls>().JoinTeam({.TeamId = 101}, {});
    ASSERT_TRUE(RunUntil([&] { return Get<TeamsService>().HasTeam() && loads > 0; }));
    EXPECT_GT(Device().Server().Requests("GET", "/profiles/").size(), synced);
    EXPECT_THAT(cache.PayoutItems, testing::ElementsAre(SimpleBingoItem(101, 2)));
    EXPECT_THAT(cache.Items, testing::IsEmpty());
    EXPECT_EQ(cache.EventIdentifier, 0);
}

TEST_F(BingoServiceTest, LeftoversArePaidOnceAndItemsOfAnUnknownCollectionArePaidToo) {
    Get<BingoEventSettings>().ItemGroups.push_back({7, {{"Shell", 11}, {"Fish", 12}, {"Crab", 13}}});
    // The wallet adjusts coin amounts by a coefficient, so the expected pay for an item is worked
    // out by the same service and not written down as 1,000,000.
    const int64_t perItem =
        Get<CurrencyAdjustmentService>().AdjustCoinAmountWithCoef(PlayerCurrency(CurrencyType::Coins, 1'000'000)).Count;
    // Gives both the sum and the number of deposits: the sum alone would not tell one deposit for
    // three items from three deposits.
    const auto payouts = [&] {
        int64_t sum = 0;
        int count = 0;
        for (const CurrencyOperation& paid : Paid)
            if (paid.Context.Context == "bingo_spare_item_payout") {
                sum += paid.Currency.Count;
                ++count;
            }
        return std::pair{sum, count};
    };
    const auto open = [&] {
        Get<UiOrchestrator>().Open<BingoPayoutController>();
        Seconds(1);
    };
    Cache().PayoutItems = {{11, 2}, {13, 1}};
    Cache().PayoutItemGroupId = 7;
    open();
    EXPECT_EQ(payouts(), std::pair(3 * perItem, 1)) << "1,000,000 for each of 3 items, as the wallet counts coins";
    const auto telemetry = Events("bingo-event-item-payout");
    ASSERT_EQ(telemetry.size(), 1u);
    EXPECT_EQ(telemetry[0]["Items"].TryInt(), 3);
    // The event reports the amount for one item before the adjustment, while Sum is what was
    // really paid.
    EXPECT_EQ(telemetry[0]["Default"].TryLong(), 1'000'000);
    EXPECT_EQ(telemetry[0]["Sum"].TryLong(), 3 * perItem);
    EXPECT_THAT(Cache().PayoutItems, testing::IsEmpty());
    Get<UiOrchestrator>().Close<BingoPayoutController>();
    Seconds(1);
    EXPECT_FALSE(Get<CurrencyTweens>().GetOrCreateDisplayValue(CurrencyType::Coins).DisplayFrozen.Value())
        << "closed without its button, the header's coins follow the wallet again";
    // Opening again finds PayoutItems empty, so the number of deposits stays at 1.
    open();
    EXPECT_EQ(payouts().second, 1) << "once";

    // A collection that this game does not know still pays its items.
    Cache().PayoutItems = {{901, 2}};
    Cache().PayoutItemGroupId = 99;
    open();
    EXPECT_EQ(payouts(), std::pair(5 * perItem, 2));
    EXPECT_THAT(Cache().PayoutItems, testing::IsEmpty());
}

TEST_F(BingoServiceTest, ACollectionOfFewerThanFiveItemsStillGivesItsCards) {
    Get<BingoEventSettings>().ItemGroups.push_back({8, {{"Shell", 21}, {"Fish", 22}, {"Crab", 23}}});
    // Empty lists and no completed collection put the cache where a first set is drawn, now for
    // the group of three.
    Cache().ItemGroupId = 8;
    Cache().ItemGiftList.clear();
    Cache().ItemWeights.clear();
    Cache().CompletedCollectionTotal = 0;
    Bingo().TryGenerateItemGiftList();
    // A first set takes items 1, 2, 3, 4, 4 and 5 of its group, as the ids 101 to 105 show above.
    // Positions past the end fall back to the last item, so 4, 4 and 5 all become 23.
    EXPECT_THAT(Cache().ItemGiftList, testing::ElementsAre(21, 22, 23, 23, 23, 23));
}

class BingoLongGameTest : public BingoServiceTest {
protected:
    // Both bounds lie above the limit, so whatever length is drawn between them has to be cut.
    BingoLongGameTest() : BingoServiceTest(R"({"MinWin": 150, "MaxWin": 200})") {}
};

TEST_F(BingoLongGameTest, AGameLongerThanTheSpareNumbersIsCutShort) {
    ASSERT_TRUE(Bingo().TryGenerateGameAndPlayableSequence(true));
    EXPECT_EQ(Cache().OriginalGameLength, BingoEventService::MAX_WIN_LIMIT + 1);
    // The card's ranges end at 75, so 103 calls need more than those numbers. None of the extra
    // ones may be 0, which marks the free cell.
    EXPECT_EQ(Cache().PlayableSequence.size(), 103u);
    EXPECT_THAT(Cache().PlayableSequence, testing::Not(testing::Contains(0)));
}

TEST(BingoRecords, CellArtAndConversions) {
    // The picture number is the place within its fifteen, counted from 1: 17 is the 2nd of 16 to
    // 30, and 75 the 15th of 61 to 75. The flag chooses between Fill and Line.
    EXPECT_EQ(BingoCellAddress::GetAssetReferenceAddress({17, true}).SubObject, "BingoStrikeFill2");
    EXPECT_EQ(BingoCellAddress::GetAssetReferenceAddress({75, false}).SubObject, "BingoHeartLine15");
    EXPECT_EQ(BingoCellAddress::GetAssetReferenceAddress({0, false}).SubObject, "BingoDiamondLine0");
    EXPECT_NE((BingoCellAddress{5, true}), (BingoCellAddress{5, false}));
    // Starting at -1 shows that the result is written even when the answer is false, as here,
    // where the points went down from 10 to 5.
    int earned = -1;
    EXPECT_FALSE(BingoMath::HasEarnedWhileOffline(10, 5, 0.25f, 5, earned));
    EXPECT_EQ(earned, 0);
    EXPECT_FALSE(BingoMath::HasEarnedWhileOffline(0, 3, 0.25f, 5, earned)) << "0.75 is no number";
    // 100 points at 0.25 would be 25 numbers; the cap leaves 5.
    EXPECT_TRUE(BingoMath::HasEarnedWhileOffline(0, 100, 0.25f, 5, earned));
    EXPECT_EQ(earned, 5);

    BingoEventCache cache;
    cache.Items = {{1, 1}};
    cache.EventIdentifier = 3;
    cache.NumbersEarnedOffline = 2;
    cache.GameBoardNumbers = {1};
    // The flags make this the soft reset: board, offline numbers and team are cleared, while the
    // event and its items stay.
    cache.Reset(true, true, 3, 2, 3);
    EXPECT_EQ(cache.EventIdentifier, 3) << "a soft reset keeps the event";
    EXPECT_EQ(cache.Items.size(), 1u);
    EXPECT_EQ(cache.NumbersEarnedOffline, 0);
    EXPECT_EQ(cache.TeamId, -1);
    EXPECT_THAT(cache.GameBoardNumbers, testing::IsEmpty());
    cache.NumbersEarnedOnline = 4;
    const auto read = FromJson<BingoEventCache>(ToJson(cache));
    EXPECT_EQ(read.NumbersEarnedOnline, 0) << "online numbers are not saved";
    // The last three numbers differ on purpose, so a mix-up would show: the group comes from the
    // first of them and the board's look from the last.
    cache.Reset(false, false, 3, 5, 2);
    EXPECT_EQ(cache.ItemGroupId, 3);
    EXPECT_EQ(cache.BoardVisualId, 2);
    EXPECT_THAT(cache.Items, testing::IsEmpty());
}

} // namespace

namespace {

TEST(BingoLeaderboard, MoreCallsComeFirstAndThePlayerLeadsATie) {
    const auto row = [](int calls, bool me) {
        BingoLeaderboardEntryViewData entry;
        entry.NumCalls = calls;
        entry.Me = me;
        return entry;
    };
    const DescendingComparer& compare = DescendingComparer::Instance();
    const auto five = row(5, false), seven = row(7, false), mine = row(5, true);
    // A negative result puts the first argument earlier, so 7 calls come before 5. Each pair is
    // also compared the other way round, as sorting needs the two answers to agree.
    EXPECT_LT(compare.Compare(&seven, &five), 0);
    EXPECT_GT(compare.Compare(&five, &seven), 0);
    EXPECT_LT(compare.Compare(&mine, &five), 0);
    EXPECT_GT(compare.Compare(&five, &mine), 0);
    EXPECT_EQ(compare.Compare(&five, &five), 0);
    EXPECT_LT(compare.Compare(nullptr, &five), 0) << "an empty row sorts first";
}

} // namespace

namespace {

TEST_F(BingoServiceTest, AfterARestartThePlayersOwnPointsAreThoseTheServerRecords) {
    const std::string me = Get<Library>().Get<MeUserData>()->UserId();
    Device().Server().Change([&](server::Backend& backend) { server::World::Score(backend, 101, 900, me, 64); });
    // The local count differs from the server's 64, so the check tells taking the server's value
    // (64) from keeping the old one (50) or adding the two (114).
    Cache().MyEventPoints = 50;
    Restart();
    Seconds(5);
    EXPECT_EQ(Get<BingoEventService>().Cache()->MyEventPoints, 64);
}

} // namespace

namespace {

TEST_F(BingoServiceTest, TheLeaderAndTheTopFiveKeepTheOrderOfTheServersList) {
    std::vector<std::string> mates;
    Device().Server().Change([&](server::Backend& backend) {
        mates = server::World::ScriptedMembers(backend, 101, Get<Library>().Get<MeUserData>()->UserId());
    });
    ASSERT_GE(mates.size(), 3u);
    // Sorted so that a < b < c by id. The cases list tied mates in both orders, which would expose
    // a tie settled by id and not by place in the list.
    std::ranges::sort(mates);
    const std::string a = mates[0], b = mates[1], c = mates[2];
    const auto ids = [](const std::vector<std::shared_ptr<UserData>>& users) {
        std::vector<std::string> listed;
        for (const auto& user : users)
            listed.push_back(user->UserId());
        return listed;
    };
    struct Case {
        std::vector<std::pair<std::string, int>> Listed;
        std::string Leader;
        std::vector<std::string> Top;
    };
    // Of two tied for the lead the later in the list leads; the top five keep the list's order among equals.
    for (const Case& test :
         {Case{{{c, 10}, {a, 10}, {b, 5}}, a, {c, a, b}}, Case{{{a, 10}, {c, 10}, {b, 5}}, c, {a, c, b}},
          Case{{{b, 3}, {c, 7}, {a, 3}}, c, {c, b, a}}}) {
        Json contributors = Json::Array();
        for (const auto& [id, points] : test.Listed)
            contributors.Add(Json::Object({{"UserId", id}, {"Points", points}}));
        *Bingo().Progress() = BingoEventProgressData::ParseEventProgressData(
            Json::Object({{"CurrentPoints", 25}, {"Contributors", std::move(contributors)}}));
        // At 0 points the player does not appear, so the list holds just the three mates.
        Cache().MyEventPoints = 0;
        EXPECT_EQ(ids(Bingo().GetBingoTop5()), test.Top);
        const auto leader = Bingo().GetLeader();
        ASSERT_TRUE(leader.User);
        EXPECT_EQ(leader.User->UserId(), test.Leader);
    }
}

} // namespace
