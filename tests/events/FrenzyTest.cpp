/*
 * Checks the airplane and balloon frenzies from the spin that raises their progress to the deposit
 * a tap pays. Progress that crosses a threshold makes CheckForFrenzy fill a queue with a wave,
 * CheckQueue moves items from the queue into the window's FrenzyData as their delays pass, and an
 * item ends Disabled. TempProgress keeps the threshold handled so far, so progress that jumps
 * several is worked off wave by wave. Some tests play through AirplanesEventController on the real
 * screen; others hold a queue and window of their own and call the service directly.
 */
#include "data/currency/Currencies.h"
#include "economy/CurrencySignals.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/frenzy/FrenzyControllers.h"
#include "events/frenzy/FrenzyService.h"
#include "tests/game/spinner/SpinnerFixture.h"

namespace {

using enum TlEventType;

/// The slot machine with the frenzies running, at a bet of 10.
class FrenzyTest : public SpinnerFixture {
protected:
    FrenzyTest() : SpinnerFixture(true) {
        // Both records go out before Start, so the frenzies are in place when the game comes up.
        // Their data is an empty object, which leaves the shipped tables in force.
        Send({{static_cast<int>(Airplanes), "{}"}, {static_cast<int>(AirBalloons), "{}"}});
        Start();
        Wallet().SpinBetIndex = 4;
    }

    FrenzyService& Frenzy() { return Get<FrenzyService>(); }
    std::shared_ptr<EventState> State(TlEventType type) { return Get<EventService>().GetEventState(type); }
    // Fires the signal alone, without turning the reels, so nothing but its listeners reacts.
    void Spin() { Get<SignalBus>().Fire(SpinSignal{}); }

    /// The deposits made from now on, by their contexts.
    std::vector<CurrencyOperation>& WatchDeposits() {
        Get<SignalBus>().Subscribe<CurrencyChanged>(this, [this](const CurrencyChanged& change) {
            if (change.OperationType == CurrencyChanged::Type::Deposit)
                _deposits.push_back(change.Operation);
        });
        // Returns the member itself, so the caller's reference goes on growing with later
        // deposits.
        return _deposits;
    }

    /// Lets the queue launch for so long, as a window's frames would.
    void Launch(FrenzyWindowData& window, FrenzyQueue& queue, TlEventType type, float seconds) {
        // Counts 60 frames a second: 1.5 seconds are 90 frames. CheckQueue runs once per frame,
        // and items go straight to Flying without waiting for a warning.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            bool launched = false;
            Frenzy().CheckQueue(window, queue, type, FrenzyItemState::Flying, launched);
        }
    }

    static int Shown(const FrenzyWindowData& window) {
        // Counts the items launched and not yet Disabled, so an item whose flight has ended drops
        // out of the number.
        return static_cast<int>(std::ranges::count(window.FrenzyData, false, &FrenzyItemViewData::Disabled));
    }

    std::vector<CurrencyOperation> _deposits;
};

TEST_F(FrenzyTest, TheBetScalesTheProgressOfASpinRoundingHalvesToEven) {
    auto& bets = Get<CurrenciesSettings>().SpinBetValues;
    // The pairs 29 and 30, 49 and 50, 99 and 100 sit on both sides of a step where the share of
    // the bet falls, which is why 30 gives less than 29. The results fit shares of 0.75, 0.5, 0.3
    // and 0.2: 10 gives 7.5, rounded to 8, while 49 gives 24.5, rounded to 24.
    bets = {10, 25, 29, 30, 49, 50, 75, 99, 100, 250};
    const int expected[] = {8, 19, 22, 15, 24, 15, 22, 30, 20, 50};
    for (int index = 0; index < static_cast<int>(bets.size()); ++index) {
        Wallet().SpinBetIndex = index;
        EXPECT_EQ(Frenzy().GetFrenzyIncreaseValue(Airplanes), expected[index]) << "bet " << bets[index];
        EXPECT_EQ(Frenzy().GetFrenzyIncreaseValue(AirBalloons), expected[index]) << "bet " << bets[index];
        // The pelicans ignore the bet and gain 1 per spin.
        EXPECT_EQ(Frenzy().GetFrenzyIncreaseValue(PelicanPost), 1);
    }
}

TEST_F(FrenzyTest, ASpinRaisesTheAirplanesAndATappedAirplanePaysOnce) {
    auto& airplanes = Get<AirplanesEventController>();
    ASSERT_TRUE(airplanes.IsOpen());
    const int before = State(Airplanes)->Progress;
    Spin();
    // A bet of 10 is worth 8 points, so the four spins that follow bring the total to 5 × 8 = 40,
    // the first threshold.
    EXPECT_EQ(State(Airplanes)->Progress, before + 8);

    // The first wave starts at 40: the airplanes wait for their warnings, then fly.
    for (int spin = 0; spin < 4; ++spin)
        Spin();
    Frames(2);
    ASSERT_TRUE(RunUntil([&] { return airplanes.IsFlying(); }, 3));
    // One that has come into the middle of the screen.
    const FrenzyItem* flying = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (FrenzyItem* item : airplanes.GetWindow()->Object().GetComponentsInChildren<FrenzyItem>()) {
                // The flyer child is what moves along the path, so its position is read and not
                // the item's own.
                const float x = item->Object().Find("Path/Flyer")->ScreenPosition().X;
                if (item->State && item->State->State() == FrenzyItemState::Flying && x > 300 && x < 700)
                    flying = item;
            }
            return flying != nullptr;
        },
        10));
    EXPECT_TRUE(airplanes.AreAnyItemsVisible());

    auto& deposits = WatchDeposits();
    // A copy of the pointer keeps the item's data readable after its slot has been given up.
    const auto item = flying->State;
    Tap(flying->Object().Find("Path/Flyer")->ScreenPosition());
    ASSERT_EQ(deposits.size(), 1u);
    EXPECT_EQ(deposits[0].Context.Context, "event_reward");
    EXPECT_EQ(deposits[0].Context.SubContext, "Airplanes");
    EXPECT_EQ(deposits[0].Currency, item->ItemData->Currency);
    EXPECT_EQ(item->State(), FrenzyItemState::Pressed);
    EXPECT_EQ(Events("airplane-collected").size(), 1u);

    // A second tap pays nothing, and the item's slot is free once its burst has ended.
    airplanes.OnFrenzyPressed(item);
    // Long enough for the burst to end, which is when the item becomes Disabled.
    Seconds(2);
    EXPECT_EQ(deposits.size(), 1u);
    EXPECT_TRUE(item->Disabled);
}

TEST_F(FrenzyTest, AnAirplaneTappedWhileItWaitsForItsWarningNeverSetsOffAgain) {
    auto& airplanes = Get<AirplanesEventController>();
    for (int spin = 0; spin < 5; ++spin)
        Spin();
    std::shared_ptr<FrenzyItemViewData> waiting;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looks for an item still in its warning phase, which comes before Flying, and keeps
            // its data instead of the component.
            for (FrenzyItem* item : airplanes.GetWindow()->Object().GetComponentsInChildren<FrenzyItem>())
                if (item->State && item->State->State() == FrenzyItemState::WaitingForWarning)
                    waiting = item->State;
            return waiting != nullptr;
        },
        3));
    auto& deposits = WatchDeposits();
    // Pressed through the controller, since an item that has not set off yet cannot be tapped on
    // the screen.
    airplanes.OnFrenzyPressed(waiting);
    ASSERT_EQ(deposits.size(), 1u);
    // Its warning is hidden at once, and reports its end, which must not set the airplane flying.
    Frames(3);
    EXPECT_NE(waiting->State(), FrenzyItemState::Flying);
    // Pressing again must not pay either, so the deposits stay at one.
    airplanes.OnFrenzyPressed(waiting);
    Seconds(3);
    EXPECT_EQ(deposits.size(), 1u);
    EXPECT_TRUE(waiting->Disabled);
}

TEST_F(FrenzyTest, AWaveWithoutItemsHoldsUpNoLaterWave) {
    // An empty item table has no rows to give, and its waves have no items.
    Get<Library>().Clear<AirBalloonsItemData>();
    // Rows are normally reused by wrapping round the table; with no rows there is nothing to wrap
    // to, and the result is null.
    EXPECT_EQ(Frenzy().GetRepeatedData(0, AirBalloons), nullptr);
    FrenzyQueue balloons;
    State(AirBalloons)->Progress = 50;
    // True although nothing was queued: the threshold counts as handled. If an empty wave stayed
    // open, no item would ever end it and the one at 150 could not start.
    EXPECT_TRUE(Frenzy().CheckForFrenzy(balloons, AirBalloons, false));
    EXPECT_TRUE(balloons.empty());
    State(AirBalloons)->Progress = 150;
    EXPECT_TRUE(Frenzy().CheckForFrenzy(balloons, AirBalloons, false));
    EXPECT_EQ(State(AirBalloons)->TempProgress, 150);

    // The first threshold's wave has no items, and the next one comes all the same.
    (*Get<Library>().GetAll<AirplanesEventConditionData>().begin())->Amount = 0;
    FrenzyQueue queue;
    State(Airplanes)->Progress = 40;
    EXPECT_TRUE(Frenzy().CheckForFrenzy(queue, Airplanes, false));
    EXPECT_TRUE(queue.empty());
    State(Airplanes)->Progress = 120;
    EXPECT_TRUE(Frenzy().CheckForFrenzy(queue, Airplanes, false));
    // The second threshold, at 120, keeps its shipped amount and brings four items.
    EXPECT_EQ(queue.size(), 4u);
}

TEST_F(FrenzyTest, ItemsMadeFromOneRowWaitTheirOwnDelays) {
    Get<Library>().Clear<AirplanesEventItemData>();
    for (const float delay : {0.0f, 2.0f}) {
        auto row = std::make_shared<AirplanesEventItemData>();
        row->Amount = 100;
        // A flight of 20 seconds far outlasts the 2.2 seconds launched below, so no item ends and
        // drops out of Shown.
        row->SpeedInSec = 20;
        row->DelayInSec = delay;
        Get<Library>().Add(row);
    }
    // The first wave of four items wraps round the two rows.
    auto first = *Get<Library>().GetAll<AirplanesEventConditionData>().begin();
    first->Amount = 4;
    first->RewardIdStartAt = 0;
    FrenzyQueue queue;
    FrenzyWindowData window;
    State(Airplanes)->Progress = 40;
    ASSERT_TRUE(Frenzy().CheckForFrenzy(queue, Airplanes, false));
    // Four items take the rows in turn and get delays of 0, 2, 0 and 2 seconds. After 1.5 seconds
    // the two without delay are out; after 2.2 all four are. Delays that added up, or were kept on
    // the shared row, would give other counts.
    Launch(window, queue, Airplanes, 1.5f);
    EXPECT_EQ(Shown(window), 2);
    Launch(window, queue, Airplanes, 0.7f);
    EXPECT_EQ(Shown(window), 4);
    EXPECT_TRUE(queue.empty());
}

TEST_F(FrenzyTest, TwoBalloonThresholdsInOneSpinChainTheSecondWaveAfterTheFirst) {
    // Crosses the thresholds at 50 and 150 in one go. TempProgress then stops at 50, which leaves
    // the second wave still to come.
    State(AirBalloons)->Progress = 150;
    FrenzyQueue queue;
    FrenzyWindowData window;
    ASSERT_TRUE(Frenzy().CheckForFrenzy(queue, AirBalloons, false));
    EXPECT_EQ(State(AirBalloons)->TempProgress, 50);
    // One wave at a time.
    FrenzyQueue other;
    EXPECT_FALSE(Frenzy().CheckForFrenzy(other, AirBalloons, false));
    // Taken before launching, because Launch drains the queue.
    const size_t firstWave = queue.size();
    Launch(window, queue, AirBalloons, 4);
    EXPECT_EQ(Shown(window), static_cast<int>(firstWave));
    // The second wave is queued as the first one's last item leaves, and waits 5 to 9 seconds more.
    EXPECT_EQ(State(AirBalloons)->TempProgress, 150);
    ASSERT_FALSE(queue.empty());
    Launch(window, queue, AirBalloons, 3.8f);
    EXPECT_EQ(Shown(window), static_cast<int>(firstWave));
    Launch(window, queue, AirBalloons, 5);
    // At least one item of the second wave must be out by now; how many depends on delays that
    // vary.
    EXPECT_GT(Shown(window), static_cast<int>(firstWave));
}

TEST_F(FrenzyTest, APauseMovesTheItemsOnByTheTimeAway) {
    FrenzyWindowData window;
    auto row = std::make_shared<FrenzyItemData>();
    row->SpeedInSec = 20;
    for (const float at : {0.1f, 0.6f}) {
        // The items are built by hand and belong to no controller, so nothing but the pause
        // handling moves them.
        auto item = std::make_shared<FrenzyItemViewData>();
        item->ItemData = std::make_shared<FrenzyItemViewViewData>();
        item->ItemData->Data = row;
        item->ItemData->Position = {at, 0};
        FrenzyService::UpdateState(*item, FrenzyItemState::Flying);
        window.FrenzyData.push_back(item);
    }
    // The result tells of a change: true on pausing, false on resuming, and empty when the state
    // was already so, as in the repeated call below. PelicanPost gets an empty result too.
    EXPECT_EQ(Frenzy().HandleBirdsPaused(window, true, Airplanes), true);
    Seconds(10);
    EXPECT_EQ(Frenzy().HandleBirdsPaused(window, false, Airplanes), false);
    // Ten seconds away are half of a 20 second flight: 0.1 + 0.5 = 0.6. The other item would reach
    // 0.6 + 0.5 = 1.1, past the end of its path at 1, and is disabled.
    EXPECT_NEAR(window.FrenzyData[0]->ItemData->Position.X, 0.6f, 0.01f);
    EXPECT_TRUE(window.FrenzyData[1]->Disabled);
    EXPECT_EQ(Frenzy().HandleBirdsPaused(window, false, Airplanes), std::nullopt);
    EXPECT_EQ(Frenzy().HandleBirdsPaused(window, true, PelicanPost), std::nullopt);
}

} // namespace
