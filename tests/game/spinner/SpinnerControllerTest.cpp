/*
 * Plays the slot machine as a user would: a test queues a spin in SlotSpinResultDealer, opens the
 * machine, taps or holds the spin button and lets frames pass. It then compares the wallet, the
 * reels' state, InteractionMutex, the telemetry events and the numbers on screen. The recurring
 * rule is that a spin is charged and paid at its start, while its prize is shown later, and that
 * the lock is held until the spin's checks are over. Spins must be queued before the tap that
 * takes them, and watchers subscribed before the change they record. PlainSpinner exercises the
 * shared base class without the real screen, and the parameterized suite at the end runs a triple
 * beside another animation.
 */
#include "game/spinner/controller/SpinnerController.h"
#include "commerce/megareward/MegaRewardController.h"
#include "commerce/piggybank/PiggyBankSignals.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "data/GameStats.h"
#include "data/profile/PyramidData.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "data/records/Victim.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencySignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/experience/PlayerExperienceService.h"
#include "economy/kinds/SpinnerType.h"
#include "economy/signals/SpinSignals.h"
#include "engine/base/Faults.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "game/attack/VictimProvider.h"
#include "game/attack/raid/AltRaidController.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/controller/SpinnerControllerBase.h"
#include "game/spinner/tokenwheel/TokenRewardData.h"
#include "net/config/ConfigService.h"
#include "shell/alerts/AlertService.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/sections/SwipeService.h"
#include "shell/signals/OffenseSignals.h"
#include "tests/game/spinner/SpinnerFixture.h"
#include "ui/automation/IAutomation.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredWindow.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using enum SpinResultType;

// Shared base for the tests of the regular machine. The flag goes on to the fixture and turns
// timed events on, which the automatic spinning tests need and the others leave off.
class SpinnerControllerTest : public SpinnerFixture {
protected:
    explicit SpinnerControllerTest(bool events = false) : SpinnerFixture(events) {}

    SpinnerController& Machine() { return Get<SpinnerController>(); }
    ReelSpinState Reels() { return Machine().State().ReelSpinData.ReelState; }

    // Opens the window, moves to its section and waits until both have arrived; the extra frames
    // let the screen settle before the first input. It returns void because ASSERT_TRUE leaves a
    // function with a plain return.
    void OpenIdle() {
        Get<UiOrchestrator>().Open<SpinnerController>();
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        ASSERT_TRUE(RunUntil([&] { return Machine().IsOpen() && Get<SectionsState>().PositionIndex == 2; }, 5));
        Frames(30);
    }

    // Energy operations in the order in which they were signalled, filled from the moment
    // WatchWallet is called.
    std::vector<CurrencyOperation> Deposits, Withdrawals;
    // Call it after the wallet has been set up and before the spin. Other currencies are passed
    // over, so a spin's coins do not upset the counts, and whatever is not a deposit is filed as a
    // withdrawal.
    void WatchWallet() {
        Get<SignalBus>().Subscribe<CurrencyChanged>(this, [this](const CurrencyChanged& change) {
            if (change.Operation.Currency.Type == CurrencyType::Energy)
                (change.OperationType == CurrencyChanged::Type::Deposit ? Deposits : Withdrawals)
                    .push_back(change.Operation);
        });
    }
};

// The lives are paid with the charge, so that a crash while the reels turn cannot part the two; the header and the
// spins left show them only once the prize's animation has played.
TEST_F(SpinnerControllerTest, AnEnergyTriplePaysItsEnergyWithItsChargeAndShowsItOnlyOnceItsAnimationHasPlayed) {
    // Index 2 stands for a bet of 3, as the next line makes sure. The numbers below follow from
    // it: 20 - 3 = 17 is shown while the reels turn, and 17 + 30 = 47 once the prize has been
    // shown.
    Wallet().SpinBetIndex = 2;
    ASSERT_EQ(Get<CurrenciesEvents>().GetSpinBetValue(SpinnerType::Regular), 3);
    Wallet().Energy = 20;
    Get<SlotSpinResultDealer>().SetTest(Spin({Energy, Energy, Energy}), true);
    OpenIdle();
    WatchWallet();
    CurrencyTweens& shown = Get<CurrencyTweens>();
    bool animationStarted = false;
    // These checks run inside the signal, at the moment the animation starts; looking after
    // RunUntil would be too late to see the old numbers.
    Get<SignalBus>().Subscribe<SpinAnimationSignal>(this, [&](const SpinAnimationSignal& signal) {
        if (signal.Started) {
            animationStarted = true;
            // Nothing of the prize shows while its animation plays.
            EXPECT_EQ(shown.GetCount(CurrencyType::Energy), 17);
            EXPECT_EQ(Machine().State().SpinnerData.Spins, 17);
        }
    });

    Tap("Spinner/SpinButton");
    // No frames are run by the test between the tap and these checks: the charge and the reward
    // have both reached the wallet by the time Tap returns.
    ASSERT_EQ(Withdrawals.size(), 1u);
    EXPECT_EQ(Withdrawals[0].Context.Context, "spin_cost");
    EXPECT_EQ(Withdrawals[0].Currency, PlayerCurrency::Energy(3));
    ASSERT_EQ(Deposits.size(), 1u);
    EXPECT_EQ(Deposits[0].Context.Context, "spin_reward");
    EXPECT_EQ(Deposits[0].Currency, PlayerCurrency::Energy(30));
    EXPECT_EQ(Wallet().Energy, 20 - 3 + 30);
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked());
    Frames(2);
    EXPECT_EQ(shown.GetCount(CurrencyType::Energy), 17);
    EXPECT_EQ(Machine().State().SpinnerData.Spins, 17);

    // The machine's own count and the header's tween catch up separately, so each gets its own
    // wait. The deposit count is checked again in between, because showing the prize must not pay
    // it a second time.
    ASSERT_TRUE(RunUntil([&] { return Machine().State().SpinnerData.Spins == 47; }, 10));
    EXPECT_TRUE(animationStarted);
    EXPECT_EQ(Deposits.size(), 1u);
    const auto spins = Events("spin");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0]["e"].AsInt(), 30);
    EXPECT_EQ(spins[0]["bet"].AsInt(), 3);
    EXPECT_TRUE(RunUntil([&] { return !Get<InteractionMutex>().IsLocked(); }, 3));
    EXPECT_EQ(Reels(), ReelSpinState::Idle);
    EXPECT_TRUE(RunUntil([&] { return shown.GetCount(CurrencyType::Energy) == 47; }, 5));
    EXPECT_EQ(Wallet().Energy, 20 - 3 + 30);
}

TEST_F(SpinnerControllerTest, AHoldSpinsOnByItselfUntilATapAndAPressBegunDuringASwipeDoesNothing) {
    Wallet().Energy = 50;
    Get<SlotSpinResultDealer>().SetTest(Spin({SmallCoins, Energy, Raid}), true);
    OpenIdle();
    const Vec2 button = Find("Spinner/SpinButton").ScreenPosition();

    // The press begins while a swipe is marked as running and is released after the mark is gone.
    // What counts is the state when the press began, so no energy may be taken.
    Get<SwipeService>().SwipeAnimationInProgress = true;
    Frames(2);
    Press(button);
    Get<SwipeService>().SwipeAnimationInProgress = false;
    Frames(2);
    Release();
    Frames(2);
    EXPECT_EQ(Wallet().Energy, 50);

    // Holding for 0.7 seconds turns on automatic spinning, which outlives the release. Three lives
    // must go without another touch, and a later tap then stops it instead of starting a spin.
    Press(button);
    Seconds(0.7f);
    Release();
    EXPECT_TRUE(Machine().AutoSpin());
    EXPECT_TRUE(RunUntil([&] { return Wallet().Energy <= 47; }, 30));
    Tap("Spinner/SpinButton");
    EXPECT_FALSE(Machine().AutoSpin());
}

// A swipe of the sections that the strip stops listening to before it is let go, as the pyramid's machine does, must
// not leave the swipe marked as running: the spin button would refuse to spin on by itself from then on.
TEST_F(SpinnerControllerTest, ASwipeLetGoWhileTheSectionsAreBlockedLeavesTheHoldOfSpinWorking) {
    Wallet().Energy = 50;
    Get<SlotSpinResultDealer>().SetTest(Spin({SmallCoins, Energy, Raid}), true);
    OpenIdle();
    const Vec2 button = Find("Spinner/SpinButton").ScreenPosition();
    // The drag starts 300 above the button, so that it is not taken for a press of it, and goes
    // 120 to the left in six steps, with a frame after each so that the movement is seen.
    const Vec2 from = button + Vec2{0, 300};
    Press(from);
    for (int step = 1; step <= 6; ++step) {
        MoveTo(from + Vec2{-20.0f * step, 0});
        Frames(1);
    }
    ASSERT_TRUE(Get<SwipeService>().SwipeAnimationInProgress) << "no swipe began";
    const int section = Get<SectionsState>().PositionIndex;
    // The switch to the pyramid comes before the release, so the release reaches a strip that no
    // longer listens. Switching back afterwards must find the swipe ended and the section
    // unchanged.
    Get<SignalBus>().Fire(SpinnerSwitched{SpinnerType::Pyramid});
    Release();
    Frames(2);
    Get<SignalBus>().Fire(SpinnerSwitched{SpinnerType::Regular});
    Seconds(2);
    EXPECT_FALSE(Get<SwipeService>().SwipeAnimationInProgress);
    EXPECT_EQ(Get<SectionsState>().PositionIndex, section) << "a blocked swipe changed the section";

    // The same hold as in the test before: it would not start automatic spinning if the swipe were
    // still marked as running.
    Press(button);
    Seconds(0.7f);
    Release();
    EXPECT_TRUE(Machine().AutoSpin());
    Machine().SetAutoSpinState(false);
}

// The coins are paid with the charge, and the header counts them once the reels have stopped. An end of the tutorial
// that shows the prize once more pays nothing again, and it and an event animation's end close the spin.
TEST_F(SpinnerControllerTest, TheEndsOfTheTutorialAndOfAnEventAnimationCloseTheSpinAndPayNothingTwice) {
    Wallet().SpinBetIndex = 0;
    Get<SlotSpinResultDealer>().SetTest(Spin({SmallCoins, None, None}), true);
    OpenIdle();
    CurrencyTweens& shown = Get<CurrencyTweens>();
    const int64_t coins = Wallet().Coins;
    Tap("Spinner/SpinButton");
    // Read straight after the tap, while the header still has to show the old amount. It is also
    // the amount that the tutorial's end must leave untouched below.
    const int64_t paid = Wallet().Coins;
    EXPECT_GT(paid, coins) << "the coins were not paid with the charge";
    Frames(2);
    EXPECT_EQ(shown.GetCount(CurrencyType::Coins), coins) << "the header counted the coins before the reels stopped";
    ASSERT_TRUE(RunUntil([&] { return !Get<InteractionMutex>().IsLocked() && Machine().IsIdleState(); }, 10));
    EXPECT_TRUE(RunUntil([&] { return shown.GetCount(CurrencyType::Coins) == paid; }, 5));

    Get<SlotSpinResultDealer>().GetNext();
    // The lock is taken by hand with a deadline of 30 seconds. The wait below is only 5 seconds
    // long, so a free lock there means that the spin was closed and not that the deadline ran out.
    Get<InteractionMutex>().Acquire("", 30);
    Machine().AfterTutorialFinished();
    EXPECT_EQ(Wallet().Coins, paid) << "the prize that the tutorial's end showed was paid again";
    ASSERT_TRUE(RunUntil([&] { return !Get<InteractionMutex>().IsLocked(); }, 5));

    Get<InteractionMutex>().Acquire("", 30);
    // Unlike the end of the tutorial, this one frees the lock within the call, so no frames are
    // run before the check.
    Machine().AfterEventAnimationFinished();
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    EXPECT_TRUE(Machine().IsIdleState());
}

TEST_F(SpinnerControllerTest, ARefillTimerShowsItsWholeHours) {
    OpenIdle();
    const std::string spinsIn = Localize("SpinsIn");
    // 245 seconds are 04:05. From an hour on, the hours are put in front without padding, so 3723
    // seconds read 1:02:03, and no time left gives an empty text.
    EXPECT_EQ(Machine().RefillText(TimeSpan::FromSeconds(4 * 60 + 5)), Format("1 {} 04:05", spinsIn));
    EXPECT_EQ(Machine().RefillText(TimeSpan::FromSeconds(3600 + 2 * 60 + 3)), Format("1 {} 1:02:03", spinsIn));
    EXPECT_EQ(Machine().RefillText(TimeSpan()), "");
}

TEST_F(SpinnerControllerTest, APaidMilestoneOpensNoTokenRewardAgain) {
    OpenIdle();
    const int milestone = (*Get<Library>().GetAll<TokenRewardData>().begin())->Condition;
    // The milestone is taken from the first row of the table, so the test follows the data. A
    // payment recorded at this very spin count blocks the reward; -1 matches no count and lets it
    // open.
    Stats().TotalSpins = milestone;
    Stats().TokenRewardPaidAtSpins = milestone;
    EXPECT_FALSE(Machine().CheckForTokenReward());
    Stats().TokenRewardPaidAtSpins = -1;
    EXPECT_TRUE(Machine().CheckForTokenReward());
}

TEST_F(SpinnerControllerTest, TheLowestBetCannotBeLoweredAndAnUnchangedBetSendsNothing) {
    OpenIdle();
    int changes = 0;
    Get<SignalBus>().Subscribe<SpinBetChanged>(this, [&](const SpinBetChanged&) { ++changes; });
    Wallet().SpinBetIndex = 0;
    // At index 0 the minus button must not step to -1, and it does not even signal a change.
    Machine().SpinBetUpdate({.Clickable = true, .ButtonType = SpinnerBetButtonType::MinusButton});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Wallet().SpinBetIndex, 0);

    // Choosing the bet that is already set still fires SpinBetChanged once, but it sends no
    // telemetry and shows no notification.
    Machine().SpinBetUpdate({.Index = 0, .Clickable = true, .ButtonType = SpinnerBetButtonType::BetButton});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Events("bet").empty());
    EXPECT_EQ(Machine().State().SpinBetChangeNotification->AnimationState, AnimatorState::None);
}

TEST_F(SpinnerControllerTest, ClosingAWindowOfTheOutOfSpinsFlowRunsTheChecksWithoutTheSlotMachinesWindow) {
    const int milestone = (*Get<Library>().GetAll<TokenRewardData>().begin())->Condition;
    // The spin count stands on a milestone, so the checks have a token reward to open. The
    // machine's own window is not opened in this test; closing the mega reward has to be enough to
    // start them.
    Stats().TotalSpins = milestone;
    Get<UiOrchestrator>().Open<MegaRewardController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::MegaReward); }, 5));
    EXPECT_FALSE(Machine().IsOpen());
    Get<UiOrchestrator>().Close<MegaRewardController>();
    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TokenReward); }, 5));
}

TEST_F(SpinnerControllerTest, ASpinThatCannotBePaidChargesNothingDealsNothingAndTurnsNothing) {
    // The bet costs 3 and the wallet holds 2, so having some energy is not sufficient: the whole
    // bet must be covered.
    Wallet().SpinBetIndex = 2;
    Wallet().Energy = 2;
    const SpinData waiting = Spin({Energy, Energy, Energy});
    // With false the spin is dealt once, which lets the last line tell whether the refused tap
    // took it.
    Get<SlotSpinResultDealer>().SetTest(waiting, false);
    OpenIdle();
    WatchWallet();
    Tap("Spinner/SpinButton");
    Frames(5);
    EXPECT_TRUE(Withdrawals.empty());
    EXPECT_EQ(Reels(), ReelSpinState::Idle);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    EXPECT_TRUE(Events("spin").empty());
    // The dealer still holds the spin that the refused one did not take.
    EXPECT_EQ(Get<SlotSpinResultDealer>().GetNext(), waiting);
}

TEST_F(SpinnerControllerTest, APressWithoutSpinsWarnsAndLaterOpensTheOffers) {
    Wallet().Energy = 0;
    OpenIdle();
    // Looks through the labels under the alerts for one that is active and carries the localized
    // text, so an alert that is hidden does not count.
    const auto warned = [&] {
        for (const Label* label : Find("Alerts").GetComponentsInChildren<Label>())
            if (label->IsActiveAndEnabled() && label->Text() == Localize("OutOfSpinsAlert"))
                return true;
        return false;
    };
    // With few spins behind the player, running out only brings the alert and raises the counter
    // from 0 to 1. The same tap after 100 spins opens one of two offer windows, either of which is
    // accepted here.
    Tap("Spinner/SpinButton");
    Frames(5);
    EXPECT_TRUE(warned()) << "the first press without spins said nothing";
    EXPECT_EQ(Stats().TotalTimesOutOfSpins, 1);
    EXPECT_EQ(Reels(), ReelSpinState::Idle);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());

    // Once the player has spun enough and run out before, a press opens the out-of-spins offers.
    Stats().TotalSpins = 100;
    Seconds(5);
    Tap("Spinner/SpinButton");
    EXPECT_TRUE(
        RunUntil([&] { return IsOpen(UiBlueprintType::OutOfSpinsOffer) || IsOpen(UiBlueprintType::OutOfSpins); }, 5));
    EXPECT_EQ(Stats().TotalTimesOutOfSpins, 2);
}

TEST_F(SpinnerControllerTest, AFailedDealChargesNothingTurnsNothingAndTheNextSpinGoesOn) {
    Wallet().Energy = 20;
    OpenIdle();
    WatchWallet();
    SlotSpinResultDealer& dealer = Get<SlotSpinResultDealer>();
    const SpinData waiting = Spin({SmallCoins, Energy, Raid});
    dealer.SetTest(waiting, false);
    // The failure is set after the waiting spin and hits one deal only. The spin stays in the
    // dealer, which is why the tap further down receives it.
    dealer.SetTestFailure();
    Machine().SetAutoSpinState(true);
    ASSERT_TRUE(Machine().AutoSpin());
    // With automatic spinning on, AfterAllIsDone starts the next spin by itself, so the failed
    // deal is reached without a tap.
    Machine().AfterAllIsDone();
    Frames(5);
    EXPECT_TRUE(Withdrawals.empty()) << "energy was taken for a spin that was never dealt";
    EXPECT_EQ(Reels(), ReelSpinState::Idle);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    EXPECT_FALSE(Machine().AutoSpin()) << "spinning on by itself went on after a failed deal";
    // The failure leaves a telemetry event of its own, and the player's spin count does not move.
    ASSERT_EQ(Events("empty-spin").size(), 1u);
    EXPECT_EQ(Events("empty-spin")[0].TryString(), "no spin dealt");
    EXPECT_EQ(Stats().TotalSpins, 0);

    // Two facts show that the machine recovered: it gets the spin that was waiting, and the single
    // withdrawal belongs to this tap.
    Tap("Spinner/SpinButton");
    EXPECT_NE(Reels(), ReelSpinState::Idle) << "the spin after a failed deal did not start";
    EXPECT_EQ(Machine().State().ReelSpinData.CurrentSpin, waiting);
    ASSERT_EQ(Withdrawals.size(), 1u);
}

TEST_F(SpinnerControllerTest, AnAutomaticSpinThatCannotStartFreesTheLockAndStopsSpinningOnByItself) {
    Wallet().Energy = 0;
    OpenIdle();
    Machine().SetAutoSpinState(true);
    ASSERT_TRUE(Machine().AutoSpin());
    // No frames pass after this call, so the lock and the automatic spinning have to be given up
    // within it and not by a later deadline.
    Machine().AfterAllIsDone();
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked()) << "the lock waits for a spin that never started";
    EXPECT_FALSE(Machine().AutoSpin());
    EXPECT_EQ(Reels(), ReelSpinState::Idle);
    EXPECT_TRUE(Events("spin").empty());
}

/// Timed events on, as a tester plays the machine, and no classic tournament, whose points fly to its badge after
/// each spin and end the spin's lock there.
class SpinnerAutomaticTest : public SpinnerControllerTest {
protected:
    SpinnerAutomaticTest() : SpinnerControllerTest(true) {
        // The empty tournament list has to be in place before Start brings the session up.
        Device().Server().Handout("Tournaments").Set("Tournaments", Json::Array());
        Send({});
        Start();
    }
};

// Spinning on by itself, each spin holds the lock from its start to the end of its checks. The next spin started
// under the lock of the one before, whose deadline ran out half a minute into the run: the lock let go in the middle
// of a spin, freeing the bets and the badges while the reels turned, and reported a holder that never let go.
TEST_F(SpinnerAutomaticTest, SpinningOnByItselfForLongerThanTheLocksDeadlineHoldsTheLockThroughEverySpin) {
    Wallet().Energy = 500;
    Get<SlotSpinResultDealer>().SetTest(Spin({SmallCoins, SmallCoins, SmallCoins}), true);
    OpenIdle();
    Press(Find("Spinner/SpinButton").ScreenPosition());
    Seconds(0.7f);
    Release();
    ASSERT_TRUE(Machine().AutoSpin());
    int framesUnlockedWhileTurning = 0;
    // Samples the machine 750 times, ten times a second. A lock that was free for a moment between
    // two spins is fine; only a free lock while the reels are in their Spinning state is counted.
    for (float passed = 0; passed < 75; passed += 0.1f) {
        Seconds(0.1f);
        if (Reels() == ReelSpinState::Spinning && !Get<InteractionMutex>().IsLocked())
            ++framesUnlockedWhileTurning;
    }
    // Guards the test itself: without enough spins the zero below would prove nothing.
    EXPECT_GT(Events("spin").size(), 15u) << "the run is shorter than two of the lock's deadlines";
    EXPECT_TRUE(Machine().AutoSpin());
    EXPECT_EQ(framesUnlockedWhileTurning, 0);
    const auto fallbacks = Events("mutex-fallback");
    // The message is built only when the check fails. The list then has an entry, so front() is
    // not called on an empty one.
    EXPECT_EQ(fallbacks.size(), 0u) << fallbacks.front().ToText();
}

// The live tournament's rank holds the machine for its seconds after an attack or a raid, and the checks after it go
// on then. Taken on a free lock, as when a popup before it closed, the lock's own deadline let it go and nothing went
// on: the machine stood still for good with its automatic spinning on.
TEST_F(SpinnerAutomaticTest, TheChecksGoOnOnceTheLiveTournamentsRankHeldAFreeLockForItsSeconds) {
    Stats().TotalSpins = 997;
    Wallet().Energy = 100;
    Get<SlotSpinResultDealer>().SetTest(Spin({SmallCoins, SmallCoins, SmallCoins}), true);
    OpenIdle();
    RealtimeTournamentService& tournaments = Get<RealtimeTournamentService>();
    ASSERT_TRUE(tournaments.GetActiveTournament());
    // Unlocked, with its standings seen.
    tournaments.GetActiveTournament()->Unlocked = true;
    tournaments.GetActiveTournament()->LockSeen = true;
    tournaments.GetActiveTournament()->LeaderboardSeen = true;
    // Its windows that the start brought up are closed, as a player closes them.
    for (const UiBlueprintType window :
         {UiBlueprintType::RealtimeTournamentLocked, UiBlueprintType::RealtimeTournament})
        if (IsOpen(window)) {
            Tap(std::string(ToString(window)) + "/Close");
            ASSERT_TRUE(RunUntil([&] { return !IsOpen(window); }, 5));
            Seconds(1);
        }
    Machine().SetAutoSpinState(true);
    // Gives the tournament a rank to animate, as an attack would. The lock has to be free at this
    // point, since a lock already held would be a different case from the one tested.
    tournaments.RewardAction(TournamentActionType::Attack, false, 1);
    ASSERT_FALSE(Get<InteractionMutex>().IsLocked());
    std::string lock;
    // An empty name means that the caller brings no lock. The checks stop at the rank's animation,
    // which takes the lock under its own name and becomes its only holder.
    ASSERT_EQ(Machine().CheckPopupsAndTryAutoSpin(lock, false), AutospinCondition::MutexLocked);
    EXPECT_THAT(Get<InteractionMutex>().LockedFrom(), testing::ElementsAre("Rtt-Point-Animation"));
    // Stops half a second short of the animation's length to show that it is not cut off; the
    // following wait of 3 seconds covers the remainder.
    Seconds(RealtimeTournamentService::PointAnimationSeconds - 0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::RealtimeTournament)) << "the rank's seconds are cut short";
    // The next of the checks shows the standings with the new rank.
    EXPECT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::RealtimeTournament); }, 3)) << "nothing went on";
    EXPECT_TRUE(Machine().AutoSpin());
    // Here the deadline is what frees the lock, so exactly one fallback event is expected, unlike
    // in the long automatic run above, where there must be none.
    EXPECT_EQ(Events("mutex-fallback").size(), 1u) << "the lock's own deadline says nothing";
}

TEST_F(SpinnerControllerTest, ASpinCountsTowardsTheAttributionMilestonesAndIsNoTelemetryEventOfItsOwn) {
    Wallet().Energy = 20;
    // One spin takes the count from 59 to 60, which is a milestone. It is reported through the
    // attribution event and must not also appear under its own name.
    Stats().TotalSpins = 59;
    Get<SlotSpinResultDealer>().SetTest(Spin({SmallCoins, Energy, Raid}), true);
    OpenIdle();
    Tap("Spinner/SpinButton");
    ASSERT_TRUE(RunUntil([&] { return !Events("spin").empty(); }, 10));
    const auto reports = Events("adjust-reporting");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].TryString().starts_with("totalspins_60")) << reports[0].TryString();
    EXPECT_TRUE(Events("totalspins").empty());
}

TEST_F(SpinnerControllerTest, AFailingReceiverOfTheSpinLeavesTheChecksFreeAndReportsAnEmptySpin) {
    Wallet().Energy = 20;
    Get<SlotSpinResultDealer>().SetTest(Spin({Raid, Raid, Raid}), true);
    OpenIdle();
    int faults = 0;
    // Collects the faults raised during the test and counts them, so that the exception thrown
    // below can be expected exactly once. It is set up before the receiver that throws and stays
    // in force to the end of the test.
    const Faults::Scope expected([&](std::string_view) { ++faults; }, Faults::Scope::Exclusive);
    // The exception interrupts the handling of the spin. The machine must then report an empty
    // spin and return to idle, because the raid that would normally free the checks will not come.
    Get<SignalBus>().Subscribe<SpinExecuted>(this, [] { throw std::runtime_error("a receiver failed"); });
    Tap("Spinner/SpinButton");
    EXPECT_FALSE(Machine().IsIdleState()) << "a raid's spin holds the checks until its raid returns";
    ASSERT_TRUE(RunUntil([&] { return !Events("empty-spin").empty(); }, 10));
    EXPECT_EQ(Events("empty-spin")[0].TryString(), "current spin empty");
    EXPECT_TRUE(Machine().IsIdleState());
    EXPECT_EQ(faults, 1);
    Get<SignalBus>().Unsubscribe<SpinExecuted>(this);
}

TEST_F(SpinnerControllerTest, TheVictimBesideTheReelsShowsTheirPlayerLevel) {
    OpenIdle();
    const RaidData& raid = Get<VictimProvider>().GetRaidVictimData();
    ASSERT_TRUE(raid.User);
    const PlayerExperienceService::Row third = Get<PlayerExperienceService>().GetExperienceDataByLevel(3);
    ASSERT_TRUE(third);
    // The level is not set directly: the user gets the experience of the third level's row, and
    // the machine has to work out 3 from it. The change goes through the User pointer, so it
    // reaches the same victim that the machine shows.
    raid.User->PlayerExperience = third->Experience;
    Frames(2);
    EXPECT_EQ(Machine().State().VictimData.PlayerNameData.Level, 3);
    EXPECT_EQ(Machine().State().VictimData.PlayerNameData.Name, raid.User->GetName());
}

TEST_F(SpinnerControllerTest, AutomatedPlaySpinsWhileTheMachinesSectionIsInViewAndNotBesideIt) {
    Wallet().Energy = 20;
    Get<SlotSpinResultDealer>().SetTest(Spin({SmallCoins, Energy, Raid}), true);
    OpenIdle();
    IAutomationStrategy strategy;
    ASSERT_TRUE(Machine().CanAutomate(strategy));
    const auto press = Machine().Automate(strategy);
    ASSERT_TRUE(press);
    // The press takes several frames, so its Async is kept in a variable while RunUntil moves the
    // game on.
    Async<> pressing = press->Execute();
    EXPECT_TRUE(RunUntil([&] { return Wallet().Energy < 20; }, 10)) << "the automated press spun nothing";

    Get<UiOrchestrator>().GoToSection(SectionIndex::AltBuilding);
    // The neighbouring section slides in gradually, so the test waits until less than a hundredth
    // of the machine's section is in view before asking again.
    ASSERT_TRUE(RunUntil([&] { return Get<SectionsState>().InView(SectionIndex::MainMechanic) < 0.01; }, 5));
    EXPECT_FALSE(Machine().CanAutomate(strategy));
}

TEST_F(SpinnerControllerTest, TheEndsOfTheVictimsAndTheEventPanelsAnimationsFreeTheLock) {
    OpenIdle();
    InteractionMutex& mutex = Get<InteractionMutex>();
    // Pairs the name of an animation event with the action that takes the lock it should free.
    struct Case {
        const char* Event;
        std::function<void()> Animate;
    };
    const Case cases[] = {
        {"VICTIM_CHANGED", [&] { mutex.Acquire("Popup-check-raid-animation", SpinnerController::MutexSeconds); }},
        // The event's reward was collected: the panel's animation holds the lock until it has played.
        {"EVENT ANIMATION DONE", [&] { Machine().PrimaryEventRewardCollected(); }},
        {"EVENT_TIERED_PROGRESS_DONE",
         [&] { mutex.Acquire("Animate-tiered-progress-bar", SpinnerController::MutexSeconds); }},
    };
    for (const Case& row : cases) {
        row.Animate();
        ASSERT_TRUE(mutex.IsLocked()) << row.Event;
        // Sends the event through the window's own dispatcher. The lock has to be free as soon as
        // Dispatch returns.
        Find("Spinner").GetComponent<AWiredWindow>()->EventDispatcher().Dispatch({{}, "", row.Event});
        EXPECT_FALSE(mutex.IsLocked()) << row.Event;
        // Clears the lock between rows, so that a row that failed to free it does not spoil the
        // next one.
        mutex.Release();
    }
    // The collected reward started the panel's animation in the second row; its end has to put the
    // panel's state back as well as free the lock.
    EXPECT_EQ(Machine().State().SpinnerSimpleEventData.SimpleEventData.AnimationState, EventPanelAnimationState::None);
}

/// The slot machine while the building event runs.
class SpinnerBuildingEventTest : public SpinnerFixture {
protected:
    SpinnerBuildingEventTest() : SpinnerFixture(true) {
        Send({{44, "{}"}});
        Start();
    }
};

TEST_F(SpinnerBuildingEventTest, AWaitingToolboxOpensInTheChecksAfterASpin) {
    SpinnerController& machine = Get<SpinnerController>();
    // One toolbox waits to be claimed. The checks are called directly, without a spin or an open
    // window, and have to reach the toolbox step, empty the cache and still end in the normal
    // state.
    Get<Library>().Get<UnclaimedToolboxCache>()->Toolboxes = {{.Type = ToolboxType::Basic, .Amount = 1}};
    std::string lock;
    EXPECT_EQ(machine.CheckPopupsAndTryAutoSpin(lock, true), AutospinCondition::NormalState);
    EXPECT_THAT(machine.PopupsChecked(), testing::Contains(SpinnerController::TOOLBOX_CLAIM));
    EXPECT_TRUE(Get<Library>().Get<UnclaimedToolboxCache>()->Toolboxes.empty()) << "the toolbox was not offered";
}

/// The slot machine while a festival runs.
class SpinnerFestivalTest : public SpinnerFixture {
protected:
    SpinnerFestivalTest() : SpinnerFixture(true) {
        Send({{static_cast<int>(TlEventType::SunnyDays), R"({"Datas": [{"ID": 1, "MinPoints": 50}]})"}});
        Start();
    }
};

TEST_F(SpinnerFestivalTest, TheNextSpinThatAFestivalsPrizeStartsIsPaidOnceWhenItsOwnReelsStop) {
    // This class derives from the plain fixture and has no OpenIdle, so the same opening steps are
    // written out here.
    SpinnerController& machine = Get<SpinnerController>();
    Wallet().Energy = 3;
    Get<UiOrchestrator>().Open<SpinnerController>();
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    ASSERT_TRUE(RunUntil([&] { return machine.IsOpen() && Get<SectionsState>().PositionIndex == 2; }, 5));
    Frames(30);
    SlotSpinResultDealer& dealer = Get<SlotSpinResultDealer>();
    dealer.SetTest(Spin({Festival, SmallCoins, SmallCoins}), false);
    // The festival's coins are counted: the spin that its prize starts next is an energy triple, and the last.
    int prizes = 0;
    // Counts the prizes and sets up what follows from inside the signal. The first prize queues
    // the energy triple before the next automatic spin is dealt; the second turns automatic
    // spinning off, so that the run ends after two spins. Signals with no spins are not prizes of
    // this kind and are skipped.
    Get<SignalBus>().Subscribe<ProgressPiggyBankSignal>(this, [&](const ProgressPiggyBankSignal& prize) {
        if (prize.Spins == 0)
            return;
        if (++prizes == 1)
            dealer.SetTest(Spin({Energy, Energy, Energy}), false);
        else
            machine.SetAutoSpinState(false);
    });
    // Notes the state of the reels at each energy deposit, which gives both the number of payments
    // and their moment.
    std::vector<ReelSpinState> paidWhile;
    Get<SignalBus>().Subscribe<CurrencyChanged>(this, [&](const CurrencyChanged& change) {
        if (change.Operation.Currency.Type == CurrencyType::Energy &&
            change.OperationType == CurrencyChanged::Type::Deposit)
            paidWhile.push_back(machine.State().ReelSpinData.ReelState);
    });
    machine.SetAutoSpinState(true);
    machine.AfterAllIsDone();
    ASSERT_TRUE(RunUntil([&] { return prizes == 2 && !Get<InteractionMutex>().IsLocked(); }, 20));
    // Gives a late second payment time to show up before the deposits are counted.
    Seconds(3);
    EXPECT_EQ(Events("spin").size(), 2u);
    EXPECT_EQ(paidWhile, std::vector{ReelSpinState::Idle}) << "the energy triple was paid while its reels turned";
    // Both handlers refer to variables of this test, so they have to be removed before those go
    // out of scope.
    Get<SignalBus>().Unsubscribe<ProgressPiggyBankSignal>(this);
    Get<SignalBus>().Unsubscribe<CurrencyChanged>(this);
}

/// A spinner's screen as small as the base allows, for its spin road.
class PlainSpinner final : public SpinnerControllerBase<SpinnerBaseViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::None; }
    SpinnerType GetSpinnerType() const override { return Type; }
    // Can be changed after creation, which is how the mission test below turns this spinner into a
    // pyramid.
    SpinnerType Type = SpinnerType::Regular;
    void Pause(bool paused) { SpinsPaused = paused; }
    /// What closing its window does.
    void Closed() { OnClose(); }
    ReelSpinState Reels() const { return BaseState().ReelSpinData.ReelState; }
    // How often the base reported that the energy does not cover a spin.
    int OutOfResource = 0;

private:
    // These hooks put nothing in a spin's way, so that a refusal in the tests comes from the base
    // class itself: from the pause, from the wallet or from the deal.
    bool CanGivePrize() override { return true; }
    bool CanSpinnerAutoSpin() override { return true; }
    bool CheckIfSpinnerCantSpin() override { return false; }
    bool CheckIfSpinnerCantContinueSpin() override { return false; }
    void RanOutOfSpinningResource() override { ++OutOfResource; }
    void SetState(const SpinnerBaseViewData&) override {}
};

TEST_F(SpinnerControllerTest, ARefusedSpinOfTheBaseKeepsTheDealersSpin) {
    const auto spinner = Services().Create<PlainSpinner>();
    SlotSpinResultDealer& dealer = Get<SlotSpinResultDealer>();
    const SpinData current = Spin({SmallCoins, SmallCoins, Raid});
    dealer.SetTest(current, false);

    // Two refusals for different reasons. The paused one comes while there may still be energy and
    // must not count as running out, so OutOfResource ends at 1 and not at 2.
    spinner->Pause(true);
    spinner->Spin();
    Wallet().Energy = 0;
    spinner->Pause(false);
    spinner->Spin();
    EXPECT_EQ(spinner->OutOfResource, 1);
    EXPECT_EQ(spinner->Reels(), ReelSpinState::Idle);
    // The test spin is still to be dealt: neither refusal took it.
    EXPECT_EQ(dealer.GetNext(), current);
}

TEST_F(SpinnerControllerTest, ASpinThatWaitsForItsDealStartsWhenItComesAndNotAfterTheScreenHasClosed) {
    SlotSpinResultDealer& dealer = Get<SlotSpinResultDealer>();
    const SpinData next = Spin({LargeCoins, SmallCoins, None});
    Wallet().Energy = 20;
    for (const bool close : {false, true}) {
        const auto spinner = Services().Create<PlainSpinner>();
        dealer.SetTest(next, false);
        // The deal does not come at once, so Spin returns while the spinner is still waiting. The
        // frames below bring it; until then nothing may be charged.
        dealer.SetTestFailure();
        const int64_t energy = Wallet().Energy;
        spinner->Spin();
        EXPECT_TRUE(spinner->IsAwaitingSpinLoading());
        EXPECT_EQ(Wallet().Energy, energy) << "charged before the deal came";
        if (close)
            spinner->Closed();
        Frames(3);
        EXPECT_FALSE(spinner->IsAwaitingSpinLoading());
        // The spin that stayed open is started and pays one life. The closed one remains idle with
        // its energy untouched, and the deal stays in the dealer for the next spin.
        EXPECT_EQ(spinner->Reels(), close ? ReelSpinState::Idle : ReelSpinState::Ready) << close;
        EXPECT_EQ(Wallet().Energy, close ? energy : energy - 1) << close;
        if (close)
            EXPECT_EQ(dealer.GetNext(), next) << "the closed screen took the deal";
        // The first round leaves a spin under way that holds the lock, so it is freed before the
        // second round begins.
        Get<InteractionMutex>().Release();
    }
}

TEST_F(SpinnerControllerTest, APyramidSpinThatStepsItsMissionIsLeftToTheMissionToFinish) {
    const auto spinner = Services().Create<PlainSpinner>();
    spinner->Type = SpinnerType::Pyramid;
    // A spin without reels brings no coins. It can therefore step a mission that counts spins, but
    // not one that counts coins.
    Get<SlotSpinResultDealer>().SetTest({}, false);
    PyramidData& quest = *Get<Library>().Get<PyramidData>();
    quest.MissionId = 1;
    for (const PyramidMissionType mission : {PyramidMissionType::Spin, PyramidMissionType::Coins}) {
        // The row's index has to equal the quest's MissionId for the mission to be the current
        // one. The config is replaced and the progress put back to 0 for each kind, so the two
        // rounds do not mix.
        PyramidMissionConfig row{.MissionIndex = 1, .MissionTarget = {mission, 10}, .BetValues = {7, 70}};
        row.Probabilities.Steps = 5;
        Get<ConfigService>().GetConfig()->Config.PyramidQuestConfig.MissionConfig = {row};
        quest.MissionProgress = 0;
        // AddPrize is called without a spin before it, so the test takes the lock that Spin would
        // be holding by then.
        Get<InteractionMutex>().Acquire(PlainSpinner::SpinLock, PlainSpinner::MutexSeconds);
        spinner->AddPrize();
        const bool counts = mission == PyramidMissionType::Spin;
        EXPECT_EQ(quest.MissionProgress, counts ? 1 : 0) << ToString(mission);
        // A step holds the spin for the mission's display; a coinless spin of a coins mission ends here.
        EXPECT_EQ(Get<InteractionMutex>().IsLocked(), counts) << ToString(mission);
        Get<InteractionMutex>().Release();
    }
}

/// A reward's burst, as a chest's claim plays it when it closes, beside the animation of a triple that the machine
/// dealt as it deals every spin, once. `Lead` is by how many frames the burst begins before the triple's animation, so
/// that it ends in the middle of it; a negative one begins it after, so that the triple's animation ends while the
/// burst still plays; none plays no burst. With `EventBar` the reward is the event bar's instead, whose collect
/// animation an event's reward window starts as it closes, for as long as a burst.
struct BurstBeside {
    SpinResultType Triple = None;
    std::optional<int> Lead;
    bool EventBar = false;
};

class SpinnerTripleBesideABurstTest : public SpinnerControllerTest, public testing::WithParamInterface<BurstBeside> {};

TEST_P(SpinnerTripleBesideABurstTest, TheTripleIsPaidOrItsRaidStartsAndTheMachineSpinsOn) {
    // The test has two halves: a spin of coins measures how many frames pass before a prize shows,
    // and the triple's spin then uses that number to time the burst.
    const auto [triple, lead, eventBar] = GetParam();
    Wallet().Energy = 20;
    OpenIdle();
    WatchWallet();
    SlotSpinResultDealer& dealer = Get<SlotSpinResultDealer>();
    InteractionMutex& mutex = Get<InteractionMutex>();
    int frame = 0;
    int prizeFrame = -1;
    Get<SignalBus>().Subscribe<SpinAnimationSignal>(this, [&](const SpinAnimationSignal& signal) {
        if (signal.Started && prizeFrame < 0)
            prizeFrame = frame;
    });
    // How long the reels turn before the prize shows, by a spin of coins.
    dealer.SetTest(Spin({SmallCoins, SmallCoins, SmallCoins}), false);
    Tap("Spinner/SpinButton");
    // The comma raises the frame count at each poll and gives the second operand as the result, so
    // the signal handler above can note the frame at which the prize began.
    ASSERT_TRUE(RunUntil([&] { return ++frame, prizeFrame >= 0; }, 10));
    const int reelFrames = prizeFrame;
    ASSERT_TRUE(RunUntil([&] { return !mutex.IsLocked() && Machine().IsSpinnerIdleState(); }, 10));

    int burstEnded = -1;
    // Keeps only the first end of a burst; later signals of the same kind do not move it.
    Get<SignalBus>().Subscribe<CustomAnimationDoneSignal>(this, [&](const CustomAnimationDoneSignal&) {
        if (burstEnded < 0)
            burstEnded = frame;
    });
    // Forgets whatever the measuring spin left behind, so that Deposits[0] belongs to the triple.
    Deposits.clear();
    dealer.SetTest(Spin({triple, triple, triple}), false);
    frame = 0;
    prizeFrame = -1;
    Tap("Spinner/SpinButton");
    // Called from the conditions of the waits below, so that it counts frames and starts the burst
    // on the right one. If the reels take 100 frames, a lead of 36 begins at frame 64 and the
    // event bar's 72 frames end at 136, in the middle of the triple's animation; a lead of -18
    // begins at 118. The count is raised in the first condition, so the branches after it compare
    // the new value.
    const auto burst = [&] {
        if (!lead)
            return;
        const int begin = reelFrames - *lead;
        if (++frame == begin && eventBar)
            Machine().PrimaryEventRewardCollected();
        else if (frame == begin)
            Get<AllScreenAnimationsController>().PlayPuzzleAnimation(1, true);
        else if (frame == begin + 72 && eventBar) {
            // The event bar's end is sent by hand, so its frame is noted here and not by the
            // subscriber.
            burstEnded = frame;
            Find("Spinner").GetComponent<AWiredWindow>()->EventDispatcher().Dispatch({{}, "", "EVENT ANIMATION DONE"});
        }
    };
    if (triple == Raid) {
        ASSERT_TRUE(RunUntil([&] { return burst(), IsOpen(UiBlueprintType::AltRaid); }, 20))
            << "the raid never started";
        // The spin lasts until the raid returns. The signal and the closing of the raid's window
        // below stand for that return.
        EXPECT_FALSE(Machine().IsSpinnerIdleState()) << "the spin ended before its raid";
        Get<SignalBus>().Fire(RaidingSignal{false});
        Get<UiOrchestrator>().Close<AltRaidController>();
    } else {
        // Paid with the charge, and shown when the triple's animation has played.
        ASSERT_FALSE(Deposits.empty()) << "the triple was not paid with the charge";
        EXPECT_EQ(Deposits[0].Context.Context, "spin_reward");
        ASSERT_TRUE(RunUntil([&] { return burst(), Machine().State().SpinnerData.Spins == Wallet().Energy; }, 20))
            << "the triple's lives never showed";
    }
    // Proves that the timing really produced the overlap. Without a burst, or with one that begins
    // later, there is nothing to check here.
    if (lead && *lead > 0)
        EXPECT_GT(burstEnded, prizeFrame) << "the burst did not end in the middle of the triple's animation";
    // The burst has to be driven on during this wait too, because it may still be playing when the
    // triple is done.
    EXPECT_TRUE(RunUntil([&] { return burst(), Machine().IsSpinnerIdleState() && !mutex.IsLocked(); }, 10))
        << "the machine stood still";
    // The handlers refer to the frame counters of this test and must not outlive them.
    Get<SignalBus>().Unsubscribe<SpinAnimationSignal>(this);
    Get<SignalBus>().Unsubscribe<CustomAnimationDoneSignal>(this);
}

// Both triples run with a burst that ends inside their animation, with one that begins after it
// starts, and with the event bar. The raid without a burst is the plain case to compare with.
INSTANTIATE_TEST_SUITE_P(EndingInsideOrAfter, SpinnerTripleBesideABurstTest,
                         testing::Values(BurstBeside{Raid, 36}, BurstBeside{Raid, -18}, BurstBeside{Raid},
                                         BurstBeside{Energy, 36}, BurstBeside{Energy, -18}, BurstBeside{Raid, 36, true},
                                         BurstBeside{Energy, 36, true}));

} // namespace
