/*
 * Tests how the board game section and running events work together: the event panel, the order
 * and animations of the badges, and the end of a roll once a reward has played. The fixture sets
 * the group, starts two running events and opens the section before a test begins. Tests then
 * change the event's state or send signals and window events, and read the controller's view data
 * or the board's state.
 */
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventState.h"
#include "events/panels/EventPanelAnimationView.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/boardgame/window/BoardGameWindow.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/signals/OffenseSignals.h"
#include "tests/events/EventFixture.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredWindow.h"

namespace {

constexpr TlEventType Nights = TlEventType::MusicNights;

/// The board game as the main section of the "board_game" group, with a festival of two stages running beside it.
class BoardGameSectionEventsTest : public EventFixture {
protected:
    explicit BoardGameSectionEventsTest(bool timedEvents = true) : EventFixture(timedEvents) {
        // The capture is by value because the lambda is stored in Options and must not depend on
        // the constructor's parameter. Overrides and groups are set before StartWith, so that the
        // start can use them.
        Options.Overrides = [timedEvents](Container& project) {
            project.BindInstance(std::make_shared<EventSwitch>(timedEvents));
            project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::BoardGame));
        };
        Device().Server().SetGroups({"board_game"});
        // The first stage ends at 10 points, the figure that the panel is later expected to show
        // as its maximum.
        StartWith({Running(55, 5500), Running(7, 700, 7, R"({"Datas": [{"ID": 1, "Points": 10, "Coins": [1000000]},
            {"ID": 2, "Points": 20, "Energy": 5}]})")});
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        Seconds(2);
    }

    BoardGameController& Controller() { return Get<BoardGameController>(); }
    BoardGameEventService& Board() { return Get<BoardGameEventService>(); }
    void Send(std::string subtype) {
        Find("BoardGame").GetComponent<AWiredWindow>()->EventDispatcher().Dispatch({{}, "Click", std::move(subtype)});
    }
};

TEST_F(BoardGameSectionEventsTest, TheSectionShowsTheEventWithProgressAndOrdersTheBadges) {
    ASSERT_TRUE(Controller().IsOpen());
    // The progress is written straight into the event's state; the 0.2 s let the controller bring
    // it into the panel's data.
    State(Nights)->Progress = 4;
    Seconds(0.2f);
    const SpinnerSimpleEventPanelViewData& panel = Controller().State().SpinnerSimpleEventData;
    ASSERT_TRUE(panel.Active);
    EXPECT_EQ(panel.SimpleEventData.Type, Nights);
    EXPECT_EQ(panel.SimpleEventData.CurrentProgress, 4);
    EXPECT_EQ(panel.SimpleEventData.MaxProgress, 10);
    EXPECT_FALSE(Controller().State().SpinnerTieredEventData.Active);
    EXPECT_EQ(Find("BoardGame/SimpleEventSlot").ChildCount(), 1) << "the panel is made once it shows";
    EXPECT_EQ(Find("BoardGame/TieredEventSlot").ChildCount(), 0);

    // Fired before the order is read, so that the badges are sorted with the new progress of 4.
    Get<SignalBus>().Fire(EventChangedSignal{.EventOn = true, .Type = Nights});
    ASSERT_FALSE(Controller().EventBadgeOrder().empty());
    EXPECT_EQ(Controller().EventBadgeOrder().front(), Nights) << "the event with progress comes first";
    for (const TlEventType type : Controller().EventBadgeOrder())
        EXPECT_FALSE(BoardGameController::ExcludedEvent(type)) << ToString(type);
}

TEST_F(BoardGameSectionEventsTest, TheBadgesPlayTheirWaitingAnimationsOneAtATime) {
    int full = 0, bar = 0;
    Get<SignalBus>().Subscribe<AnimateEventBadgeFullSignal>(this, [&] { ++full; });
    Get<SignalBus>().Subscribe<AnimateEventBadgeBarSignal>(this, [&] { ++bar; });
    // Both animations wait at once. Each call plays one, the full one first, and returns true; the
    // third finds none, returns false, and both flags are clear.
    State(Nights)->AnimateFull = true;
    State(Nights)->AnimateBar = true;
    EXPECT_TRUE(Controller().CheckForSecondaryEventAnimations());
    EXPECT_EQ(full, 1);
    EXPECT_EQ(bar, 0);
    EXPECT_TRUE(Controller().CheckForSecondaryEventAnimations());
    EXPECT_EQ(bar, 1);
    EXPECT_FALSE(Controller().CheckForSecondaryEventAnimations()) << "none waits, so the roll's chain goes on";
    EXPECT_FALSE(State(Nights)->AnimateFull || State(Nights)->AnimateBar);
}

TEST_F(BoardGameSectionEventsTest, TheRollEndsOnceWhenThePanelHasPlayedAndBackFromAnAttack) {
    Board().SetCurrentBoardState(BoardGameState::Reward);
    Controller().PrimaryEventRewardCollected();
    EXPECT_EQ(Controller().State().SpinnerSimpleEventData.SimpleEventData.AnimationState,
              EventPanelAnimationState::Rewarded);
    Send(EventPanelAnimationView::EventRewardDone);
    Seconds(0.2f);
    EXPECT_EQ(Board().CurrentBoardState(), BoardGameState::None);
    // The state is put back without a new reward, so nothing is pending and the second report has
    // to leave it alone. The attack part below starts from this leftover Reward state.
    Board().SetCurrentBoardState(BoardGameState::Reward);
    Send(EventPanelAnimationView::EventRewardDone);
    Seconds(0.2f);
    EXPECT_EQ(Board().CurrentBoardState(), BoardGameState::Reward) << "a second report ends nothing";

    const int progress = State(Nights)->Progress;
    Get<SignalBus>().Fire(OffenseTypeChangedSignal{.OffenseType = OffenseType::Attack, .Returning = true});
    Seconds(0.2f);
    EXPECT_EQ(Board().CurrentBoardState(), BoardGameState::None);
    EXPECT_EQ(State(Nights)->Progress, progress) << "the board has no festival symbols to count";
}

// Runs the same section with timed events off, in the fixture and in the bound switch alike.
class ShippedBoardGameSectionTest : public BoardGameSectionEventsTest {
protected:
    ShippedBoardGameSectionTest() : BoardGameSectionEventsTest(false) {}
};

TEST_F(ShippedBoardGameSectionTest, WithTimedEventsOffNoPanelShowsAndNoBadgeWaits) {
    Seconds(0.5f);
    // The state may be absent with events off. If it is there, a waiting animation is set, so that
    // the false below cannot come from an idle badge.
    if (const auto state = State(Nights))
        state->AnimateBar = true;
    EXPECT_FALSE(Controller().State().SpinnerSimpleEventData.Active);
    EXPECT_FALSE(Controller().CheckForSecondaryEventAnimations());
    EXPECT_TRUE(Controller().EventBadgeOrder().empty());
}

} // namespace
