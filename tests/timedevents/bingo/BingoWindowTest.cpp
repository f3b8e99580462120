/*
 * Drives the bingo card through the events that its window's buttons would send, then compares
 * three places: the BingoEventCache with the real state, the controller's view state with what the
 * card shows, and the named events told to the outside. The fixture's constructor must first bring
 * the game to a joined team, an active bingo and section 3, because the presses look up an open
 * BingoEventWindow. Several tests write to the cache directly, which leaves the view state behind
 * until a signal makes the controller open the card again. That gap is what the refresh tests
 * measure.
 */
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/GiftRecords.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoEventController.h"
#include "social/teams/bingo/BingoEventService.h"
#include "social/teams/bingo/BingoEventWindow.h"
#include "social/teams/bingo/BingoViews.h"
#include "social/teams/chest/TeamChestHypeController.h"
#include "tests/events/EventFixture.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <any>
#include <iterator>
#include <memory>
#include <vector>

namespace {

/// The bingo tab of the teams window, for a member of "Tile Tamers" while a bingo of 71 calls runs.
class BingoWindowTest : public EventFixture {
protected:
    BingoWindowTest() {
        Device().Server().PeerRule("Score", "Chance", 0);
        // The second argument, 900, is the identifier that comes back as EventId in the told
        // events.
        StartWith({Running(45, 900, 7, R"({"MinWin": 70, "MaxWin": 70})")});
        Get<TeamHubCalls>().JoinTeam({.TeamId = 101}, {});
        // Joining takes effect over later frames, so the constructor waits for both the team and
        // the bingo. EXPECT is used because GoogleTest's ASSERT macros return from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(RunUntil([&] { return Get<TeamsService>().HasTeam() && Bingo().IsActive(); }));
        Seconds(3); // the sync that joining asks for
        Get<UiOrchestrator>().GoToSection(3);
        // The move to the section takes time as well, so the position is awaited before the extra
        // second for what arriving there sets off.
        EXPECT_TRUE(RunUntil([&] { return Get<SectionsState>().PositionIndex == 3; }));
        Seconds(1);
    }

    BingoEventService& Bingo() { return Get<BingoEventService>(); }
    // The pointer is fetched and dereferenced anew at each call, so this needs a bingo that is
    // already set up.
    BingoEventCache& Cache() { return *Bingo().Cache(); }
    // Gives the difference between the wanted and the present count, so the result does not depend
    // on earlier steps: with 1 token, SetTokens(3) gives 2, and with 5, SetTokens(1) gives -4.
    void SetTokens(int64_t count) {
        Give(CurrencyType::TeamToken, count - Get<PlayerCurrencyService>().GetCount(CurrencyType::TeamToken));
    }
    // Skips the tap and hands the event straight to the window's dispatcher, then runs two frames.
    // It returns long before an animation ends; a test that needs the animation over uses Call.
    void Press(const std::string& event, std::any data = {}) {
        Root().GetComponentInChildren<BingoEventWindow>()->EventDispatcher().Dispatch({std::move(data), "", event});
        Frames(2);
    }
    /// One press of the call button, and its animations.
    void Call() {
        Press("CALL CLICKED");
        // The mutex stays locked while the call plays out. Pressing again before it is free would
        // not test a separate call.
        EXPECT_TRUE(RunUntil([&] { return !Get<InteractionMutex>().IsLocked(); }, 8));
        Frames(2);
    }
    /// A number of the card that the board does not show as hit.
    int UnhitNumber() {
        // The hits come from the view state and not from the cache, so a number found here can be
        // added to the cache and then looked for on the shown card.
        const auto& hit = Get<BingoEventController>().ViewState().GameData->GameBoardData->NumbersHit;
        const auto found = std::ranges::find_if(
            Cache().GameBoardNumbers, [&](int number) { return std::ranges::find(hit, number) == hit.end(); });
        EXPECT_NE(found, Cache().GameBoardNumbers.end());
        // EXPECT_NE does not leave the function, so a full card must not reach the dereference of
        // end() and gives 0 instead.
        return found == Cache().GameBoardNumbers.end() ? 0 : *found;
    }
    // Selects the bet by its index. std::any gives a value back only as the exact type stored, so
    // the data has to travel as a shared_ptr to StateButtonViewData.
    void Bet(int index) {
        auto button = std::make_shared<StateButtonViewData>();
        button->Index = index;
        Press(StateButtonView::BetClicked, button);
    }
};

TEST_F(BingoWindowTest, AnOwnCallIsToldAloneWhileAutomaticCallsAreToldOnceWhenTheyStop) {
    SetTokens(1);
    // Whether a call hits is left to chance, so the count before it is kept and Valid is checked
    // against the change.
    const int hitsBefore = Cache().NumNumbersHit;
    Call();
    auto called = Events("bingo-event-item-called");
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0]["EventId"].TryInt(), 900);
    EXPECT_EQ(called[0]["TeamId"].TryLong(), 101);
    EXPECT_EQ(called[0]["Bet"].TryInt(), 1) << "no more than the player's one token";
    EXPECT_EQ(called[0]["Board"].TryInt(), 24);
    EXPECT_EQ(called[0]["Current"].TryInt(), Cache().NumNumbersHit);
    EXPECT_EQ(called[0]["Valid"].TryBool(), Cache().NumNumbersHit > hitsBefore);

    // The one token is spent by now; three more make the automatic run end by itself after a known
    // number of chips.
    SetTokens(3);
    Press("AUTOCCALL CLICKED");
    EXPECT_EQ(Events("bingo-event-auto-call-started").size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !Events("bingo-event-auto-call-ended").empty(); }, 30));
    const auto ended = Events("bingo-event-auto-call-ended");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["ChipsCalled"].TryInt(), 3) << "every token called while it ran, in one event";
    EXPECT_EQ(ended[0]["EventId"].TryInt(), 900);
    EXPECT_GE(ended[0]["BetSize"].TryInt(), 1);
    EXPECT_EQ(Events("bingo-event-item-called").size(), 1u) << "no call of its own is told while it runs";
    EXPECT_TRUE(IsOpen(UiBlueprintType::BingoOutOfTokens)) << "it stops when the tokens run out";
}

// With 4 earned offline and 3 online there are 7, of which 5 are called and 2 are lost. Both
// counters go to zero, so the dropped two cannot be collected later.
TEST_F(BingoWindowTest, CollectingEarnedNumbersCallsAtMostFiveHitsAndDropsTheRest) {
    Cache().NumbersEarnedOffline = 4;
    Cache().NumbersEarnedOnline = 3;
    const int hitsBefore = Cache().NumNumbersHit;
    Press("COLLECT_OFFLINE");
    auto told = Events("bingo-event-offline-items");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["ItemsEarned"].TryInt(), 5);
    EXPECT_EQ(Cache().NumNumbersHit, hitsBefore + 5) << "earned numbers are all hits";
    EXPECT_EQ(Cache().NumbersEarnedOffline, 0);
    EXPECT_EQ(Cache().NumbersEarnedOnline, 0) << "the two beyond the cap are gone";

    // Two is below the cap, so both are called: 5 from before and 2 now make hitsBefore + 7. The
    // separate count of uncollected numbers must be cleared too.
    Cache().NumbersEarnedOnline = 2;
    Cache().NumbersEarnedOnlineButNotCollected = 2;
    Press("COLLECT_ONLINE");
    told = Events("bingo-event-online-items");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["ItemsEarned"].TryInt(), 2);
    EXPECT_EQ(Cache().NumNumbersHit, hitsBefore + 7);
    EXPECT_EQ(Cache().NumbersEarnedOnlineButNotCollected, 0);
}

TEST_F(BingoWindowTest, OnlyAFullCardIsClaimedAndItTellsTheTokensSpentOnIt) {
    SetTokens(500);
    // Bet index 3 stands for 20 tokens a call, as the total of 60 after three calls shows.
    Bet(3);
    for (int call = 0; call < 3; ++call)
        Call();
    EXPECT_EQ(Cache().CurrencyPlayed, 60) << "three calls of 20";
    ASSERT_FALSE(Bingo().IsGameFinished());
    // The claim is pressed on an unfinished card on purpose: the events are dispatched whether or
    // not the card offers the button, so the refusal has to come from the code behind it.
    Press("COMPLETE!!!");
    Press(BingoEventCompletedMicropopupView::Claim);
    EXPECT_TRUE(Events("bingo-event-board-completed").empty()) << "a card with numbers left gives nothing";
    EXPECT_TRUE(Cache().Items.empty());

    // The bet is still 20, but only 11 numbers are left, so the fourth call spends 11 and the
    // card's total becomes 60 + 11 = 71.
    Call();
    ASSERT_TRUE(Bingo().IsGameFinished()) << "the last 11 numbers";
    Press("COMPLETE!!!");
    Press(BingoEventCompletedMicropopupView::Claim);
    const auto completed = Events("bingo-event-board-completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["TokensUsed"].TryInt(), 71) << "the card just completed, not the new one";
    EXPECT_EQ(completed[0]["PrizeID"].TryInt(), 101) << "the first item of the first set";
    EXPECT_EQ(completed[0]["PrizeName"].TryString(), Bingo().GetBingoItemById(101).Name);
    EXPECT_EQ(Bingo().GetItemCountById(101), 1);
    EXPECT_FALSE(Bingo().IsGameFinished()) << "a new card";
    // Claiming resets the count of tokens for the new card, so TokensUsed has to be taken before
    // that reset.
    EXPECT_EQ(Cache().CurrencyPlayed, 0);
}

TEST_F(BingoWindowTest, ArrivingAtTheTeamsSectionAnnouncesTheRunningTeamChestOnce) {
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TeamChestHype); }));
    Get<UiOrchestrator>().Close<TeamChestHypeController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::TeamChestHype); }));
    // Leaving for section 2 and coming back repeats the arrival that opened the window the first
    // time.
    Get<UiOrchestrator>().GoToSection(2);
    ASSERT_TRUE(RunUntil([&] { return Get<SectionsState>().PositionIndex == 2; }));
    Get<UiOrchestrator>().GoToSection(3);
    ASSERT_TRUE(RunUntil([&] { return Get<SectionsState>().PositionIndex == 3; }));
    // Nothing can be awaited when a window should stay away, so it gets two seconds in which it
    // could have opened.
    Seconds(2);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TeamChestHype)) << "once for each chest";
}

TEST_F(BingoWindowTest, AGiftSentOrAClosedPurchaseRefreshesTheCard) {
    // Both references are held across the refresh, so the test relies on the controller filling
    // the same GameBoardData again.
    const auto& shown = Get<BingoEventController>().ViewState();
    const auto& board = *shown.GameData->GameBoardData;
    const int unhit = UnhitNumber();
    // Changes the cache behind the controller's back; the shown card learns of the number only by
    // being opened again.
    Cache().NumbersHit.push_back(unhit);
    Get<SignalBus>().Fire<GiftSentSignal>();
    Frames(1);
    EXPECT_THAT(board.NumbersHit, testing::Contains(unhit)) << "a gift sent opens the card anew";

    SetTokens(7);
    // Makes sure that the new count is not on screen yet. Otherwise the check after the signal
    // would pass without any refresh.
    ASSERT_NE(shown.GameData->TokenNumText, "7");
    // No frame runs between the signal and the check, so the text has to be updated within Fire
    // itself.
    Get<SignalBus>().Fire<PurchaseSuccessClosed>();
    EXPECT_EQ(shown.GameData->TokenNumText, "7") << "the bought tokens are counted once the purchase window closes";
}

TEST_F(BingoWindowTest, AResumeOnTheTeamsSectionOpensTheCardEvenWhenItWasNotShown) {
    const auto& board = *Get<BingoEventController>().ViewState().GameData->GameBoardData;
    auto& members = *Get<TeamsService>().GetMyTeamCache()->Members;
    // A copy, because the list itself is emptied in place and has to be restored before the
    // resume.
    const auto kept = members;
    members.clear();
    Get<SignalBus>().Fire<TeamEventsDataUpdatedSignal>(); // an opening that stops before the card
    members = kept;
    const int unhit = UnhitNumber();
    Cache().NumbersHit.push_back(unhit);
    // Pausing and resuming are the same signal with a different flag; the pair plays one trip to
    // the background and back.
    Get<SignalBus>().Fire(ApplicationPausingSignal{.Pausing = true});
    Get<SignalBus>().Fire(ApplicationPausingSignal{.Pausing = false});
    Frames(1);
    EXPECT_THAT(board.NumbersHit, testing::Contains(unhit));
}

TEST_F(BingoWindowTest, ArrivingAtTheTeamsSectionSpeedsTheNumbersUpThoughAutomaticCallsNeverRan) {
    auto& controller = Get<BingoEventController>();
    EXPECT_FALSE(controller.AutoCallOn());
    EXPECT_FLOAT_EQ(controller.AnimationSpeed(), BingoEventController::AutoCallAnimationCoef);
    SetTokens(1);
    // Press is used and not Call, since Call would wait until the animation under test is over.
    Press("CALL CLICKED");
    const auto& game = *controller.ViewState().GameData;
    const auto shown = [](const auto& animation) { return !animation->Disabled; };
    // A hit and a miss fly in different lists and chance decides which, so both are searched. One
    // token means one number in flight.
    std::vector<std::shared_ptr<BingoEventAnimationViewData>> flying;
    std::ranges::copy_if(game.ItemSuccessAnimations, std::back_inserter(flying), shown);
    std::ranges::copy_if(game.ItemMissedAnimations, std::back_inserter(flying), shown);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_FLOAT_EQ(flying[0]->AnimationSpeed, BingoEventController::AutoCallAnimationCoef);
}

} // namespace
