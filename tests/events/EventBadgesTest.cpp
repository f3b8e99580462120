/*
 * Checks the badges beside the main screen on two levels: the slots that EventSideBadges keeps,
 * read through Slots, and the views on the screen, read through Badges. A test starts the game,
 * changes an event's state or fires a signal, and then looks at the slots, the views or the fill
 * of a bar. Slots and subscribers are checked straight after a signal, whereas views and bars get
 * time to catch up through Seconds. Taps and finished animations are imitated by dispatching their
 * events to the side panel.
 */
#include "data/GameStats.h"
#include "data/currency/Currencies.h"
#include "economy/CurrencySignals.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/badges/EventBadgeViews.h"
#include "events/badges/EventSideBadges.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/core/TlEventDescriptor.h"
#include "game/spinner/controller/SpinnerController.h"
#include "game/spinner/tokenwheel/StarWheelSideBadge.h"
#include "shell/events/EventSignals.h"
#include "shell/history/PopupHistoryService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sidepanel/SidePanelController.h"
#include "tests/events/EventFixture.h"
#include "treeoflife/TreeOfLifeSideBadge.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/events/UIEventDispatcher.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum TlEventType;

class EventBadgesTest : public EventFixture {
protected:
    // The flag goes straight to EventFixture. With true, running events get badges; with false, as
    // ShippedEventBadgesTest passes it, the same kind of events show none. The default argument
    // also lets TEST_F create the fixture, which needs a constructor that can be called without
    // arguments.
    explicit EventBadgesTest(bool timedEvents = true) : EventFixture(timedEvents) {}

    /// The types of the shown event slots, in order.
    std::vector<TlEventType> Slots() {
        std::vector<TlEventType> shown;
        // A slot can be in the list and still be disabled, so the length of EventSlots says
        // nothing about how many events are shown.
        for (const auto& slot : Get<EventSideBadges>().EventSlots())
            if (!slot->Disabled)
                shown.push_back(slot->ViewData.Type);
        return shown;
    }

    /// The badge views beside the main screen, once it is in front.
    std::vector<EventBadgeView*> Badges() {
        // Calling this has effects: it brings the main screen to the front and lets two seconds
        // pass, so animations and timers move on. A test that has gone to another section comes
        // back by calling it.
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        Seconds(2);
        std::vector<EventBadgeView*> shown;
        // The search also returns components on inactive objects, so hidden badges have to be
        // filtered out here.
        for (EventBadgeView* badge : Root().GetComponentsInChildren<EventBadgeView>())
            if (badge->Object().IsActiveInHierarchy())
                shown.push_back(badge);
        return shown;
    }

    // Needs the side panel's window in the tree, so it can be used only after Start or StartWith.
    UIEventDispatcher& PanelEvents() { return Root().GetComponentInChildren<SidePanelWindow>()->EventDispatcher(); }

    // The data travels as std::any, which gives a value back only as the exact type put in. Pass
    // the type that belongs to the event, such as EventBadgeViewData for EventButtonPressed.
    void Dispatch(std::string_view subtype, std::any data) {
        PanelEvents().Dispatch({std::move(data), "", std::string(subtype)});
    }
};

class ShippedEventBadgesTest : public EventBadgesTest {
protected:
    ShippedEventBadgesTest() : EventBadgesTest(false) {}
};

TEST_F(ShippedEventBadgesTest, NoRunningEventHasABadge) {
    StartWith({Running(6, 600), Running(1, 100), Running(44, 4400), Running(55, 5500)});
    Get<SidePanelController>().UpdateAllStates();
    EXPECT_THAT(Slots(), IsEmpty());
    EXPECT_THAT(Badges(), IsEmpty());
    EXPECT_FALSE(Service().ShowEvent());
    EXPECT_EQ(Service().CheckIfCanShow(SunnyDays), PopupShowInfo::NonExisting);
}

TEST_F(EventBadgesTest, TheSevenSlotsBeginWithTheEventThatShowsProgressAndLeaveOutThoseWithBadgesOfTheirOwn) {
    // More events for the list than it has slots, and three that have badges of their own.
    StartWith({Running(1, 100), Running(2, 200), Running(4, 400), Running(5, 500), Running(29, 2900), Running(36, 3600),
               Running(17, 1700), Running(14, 1400), Running(20, 2000), Running(6, 600), Running(21, 2100),
               Running(44, 4400), Running(46, 4600)});
    Get<SidePanelController>().UpdateAllStates();
    const std::vector<TlEventType> shown = Slots();
    // An assertion that ends the test, since front() below must not be called on an empty list.
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown.front(), Service().CheckIfAnyEventHasProgress());
    for (const TlEventType own : {PiggyBank, Building, SpecialGift})
        EXPECT_THAT(shown, testing::Not(testing::Contains(own)));
    EXPECT_EQ(Badges().size(), 7u);

    // An event that has reached its last stage leaves the list, and the next one takes its place.
    const TlEventType first = shown.front();
    State(first)->Stage = 1000;
    // The stage was written straight into the state, so the signal is fired by hand. The slots are
    // read with no frame in between: they must be up to date when Fire returns.
    Get<SignalBus>().Fire(EventProgressedSignal{0, 0, State(first)});
    EXPECT_THAT(Slots(), testing::Not(testing::Contains(first)));
    // Thirteen events less the three with their own badges leave ten for seven slots. With the
    // first one gone there are still nine, so no slot stays empty.
    EXPECT_EQ(Slots().size(), 7u);
}

TEST_F(EventBadgesTest, AFestivalsBadgeShowsTheGamesOwnIconsItsTimeAndAnEmptyBar) {
    StartWith({Running(6, 600, 2)});
    const std::vector<EventBadgeView*> badges = Badges();
    ASSERT_EQ(badges.size(), 1u);
    EventBadgeView& badge = *badges.front();
    EXPECT_TRUE(badge.State.IsNormalFestival);
    EXPECT_TRUE(badge.State.HasProgress);
    EXPECT_EQ(badge.State.BlueprintPath, Get<EventSettings>().DefaultEventBadgePath);
    EXPECT_TRUE(badge.Object().FindDeep("TimerFrame")->IsActiveInHierarchy());
    EXPECT_TRUE(badge.Object().FindDeep("LocalIcons")->IsActiveInHierarchy());
    EXPECT_FALSE(badge.Object().FindDeep("StoreIcons")->IsActiveInHierarchy());
    // A little under 48 hours are left, as Badges has already let two seconds pass. Only the hours
    // are compared, because the rest of the text keeps running.
    EXPECT_THAT(badge.Object().FindDeep("Timer")->RequireComponent<Label>().Text(), testing::StartsWith("47:"));
    const Image& fill = badge.Object().FindDeep("Fill")->RequireComponent<Image>();
    // A bar without points is drawn a tenth full. The fills checked in these tests follow 0.1 +
    // 0.8 * points / max, so a full stage ends at 0.9 and not at 1.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.1f);

    // The bar comes back with its column.
    Get<UiOrchestrator>().GoToSection(SectionIndex::Shop);
    Seconds(2);
    EXPECT_TRUE(Badges().at(0)->Object().FindDeep("Fill")->IsActiveInHierarchy());

    // The festival's stages are tiered: its bar runs over the whole tier.
    ASSERT_TRUE(Service().IsEventProgressTiered(SunnyDays));
    EXPECT_GT(badge.State.ProgressViewData.MaxValue, Service().GetMaxProgress(SunnyDays));
}

TEST_F(EventBadgesTest, NewPointsWaitForTheBarWhichHandsThemToTheEventPanelAndAFullStageEmptiesItAfterASecond) {
    StartWith({Running(1, 100)});
    EventBadgeView& badge = *Badges().at(0);
    EXPECT_FALSE(badge.State.IsNormalFestival);
    EXPECT_FALSE(badge.Object().FindDeep("TimerFrame")->IsActiveInHierarchy());
    EXPECT_TRUE(badge.Object().FindDeep("StoreIcons")->IsActiveInHierarchy());
    std::vector<SpinnerBarAnimData> handed;
    Get<SignalBus>().Subscribe<AnimateSpinnerEventProgressSignal>(
        this, [&](const AnimateSpinnerEventProgressSignal& signal) { handed.push_back(signal.Data); });
    std::vector<EventBadgeProgressViewData> done;
    EventDispatcherExtensions::Subscribe<EventBadgeProgressViewData>(
        PanelEvents(), this, EventBadgeProgressView::ProgressAnimationDone,
        [&](const EventBadgeProgressViewData& data) { done.push_back(data); });
    const Image& fill = badge.Object().FindDeep("Fill")->RequireComponent<Image>();
    // Sets the event's points and refreshes its badge, but does not fire the signal that moves the
    // bar. The second that passes gives the bar time to move if it wrongly did so by itself.
    const auto progress = [&](int points) {
        State(Attack)->Progress = points;
        Get<EventSideBadges>().UpdateEventBadge(Attack);
        Seconds(1);
    };

    ASSERT_FALSE(Service().IsEventProgressTiered(Attack));
    // The fills expected below hold only for a stage of ten points, so the test stops here if the
    // settings give another number.
    const int max = Service().GetMaxProgress(Attack);
    ASSERT_EQ(max, 10);
    progress(5);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.1f) << "new points wait for the bar's animation";
    EXPECT_EQ(badge.Object().FindDeep("AmountIncrease")->RequireComponent<Label>().Text(), "+5");

    Get<SignalBus>().Fire(AnimateEventBadgeBarSignal{Attack});
    // The panel's data is sent while the signal is being fired, before the badge's own bar has
    // moved. It carries the old and the new points, from which the panel can run its own
    // animation.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].Type, Attack);
    EXPECT_EQ(handed[0].From, 0);
    EXPECT_EQ(handed[0].To, 5);
    Seconds(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
    ASSERT_EQ(done.size(), 1u) << "a stage not yet full asks at once";

    progress(10);
    Get<SignalBus>().Fire(AnimateEventBadgeBarSignal{Attack});
    Seconds(0.7f);
    // At 0.7 seconds the bar stands at its full 0.9 and has not yet reported. The report and the
    // emptying come within the next second, so the player gets to see the full bar.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.9f);
    EXPECT_EQ(done.size(), 1u);
    Seconds(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0) << "empty, not the tenth of an empty bar";
    ASSERT_EQ(done.size(), 2u);
    // The report still carries the ten points reached, although the bar itself has gone back to
    // empty.
    EXPECT_EQ(done[1].ProgressValue, 10);
}

TEST_F(EventBadgesTest, PointsBetweenRewardsMoveTheBadgesBarAndThePanelsAsTheyCome) {
    StartWith({Running(1, 100)});
    EventBadgeView& badge = *Badges().at(0);
    std::vector<SpinnerBarAnimData> handed;
    Get<SignalBus>().Subscribe<AnimateSpinnerEventProgressSignal>(
        this, [&](const AnimateSpinnerEventProgressSignal& signal) { handed.push_back(signal.Data); });
    const Image& fill = badge.Object().FindDeep("Fill")->RequireComponent<Image>();
    ASSERT_EQ(Service().GetMaxProgress(Attack), 10);

    // Four points of a spin: the mechanic's next look for event animations plays them, and nothing else refreshes
    // the badge before that.
    int points = 0;
    ASSERT_TRUE(Service().ProgressEvent(Attack, points, TlEventDescriptor::Undescribed, 4));
    ASSERT_TRUE(State(Attack)->AnimateBar);
    // The test does the mechanic's part: it takes the flag down and fires the signal. Clearing it
    // also matters for the last check, which could not otherwise tell a new request from this one.
    State(Attack)->AnimateBar = false;
    Get<SignalBus>().Fire(AnimateEventBadgeBarSignal{Attack});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].From, 0);
    EXPECT_EQ(handed[0].To, 4);
    Seconds(1);
    // 0.1 + 0.8 * 4 / 10 = 0.42.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.42f);
    EXPECT_FALSE(badge.Object().FindDeep("AmountIncrease")->IsActiveInHierarchy()) << "the gain is in the bar";

    // Points that fill the stage are left to its reward.
    ASSERT_TRUE(Service().ProgressEvent(Attack, points, TlEventDescriptor::Undescribed, 6));
    // 4 + 6 reaches the stage's ten points, so the flag cleared above must not be raised again.
    EXPECT_FALSE(State(Attack)->AnimateBar);
}

/// The badges beside the slot machine as the main screen's game.
class SlotMachineEventBadgesTest : public EventBadgesTest {
protected:
    SlotMachineEventBadgesTest() {
        // Wraps the overrides that the base fixture has set instead of replacing them. The capture
        // copies the old function before the assignment, so events(project) calls that one and not
        // this lambda itself. The mechanic is bound after the fixture's own bindings, and all of
        // it has to be in place before the test starts the game.
        Options.Overrides = [events = Options.Overrides](Container& project) {
            events(project);
            project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::Spinner));
        };
    }
};

TEST_F(SlotMachineEventBadgesTest, ABarThatEndsDuringASpinLeavesTheSpinsLock) {
    StartWith({Running(1, 100)});
    if (!IsOpen(UiBlueprintType::Spinner))
        Get<UiOrchestrator>().Open(UiBlueprintType::Spinner);
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    Seconds(2);
    Give(CurrencyType::Energy, 50);
    auto& machine = Get<SpinnerController>();
    machine.PressedSpin();
    Frames(5);
    ASSERT_EQ(machine.State().ReelSpinData.ReelState, ReelSpinState::Spinning);
    ASSERT_TRUE(Get<InteractionMutex>().IsLocked());
    // Sent by hand so that the end of a bar's animation falls in the middle of the spin. 4 of 10
    // is a stage not yet full, and handling its report must not release a lock that the spin
    // holds.
    Dispatch(EventBadgeProgressView::ProgressAnimationDone,
             EventBadgeProgressViewData{.ProgressValue = 4, .MaxValue = 10, .Type = Attack});
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked()) << "the spin under way keeps its lock";
    Seconds(10);
    EXPECT_EQ(machine.State().ReelSpinData.ReelState, ReelSpinState::Idle);
}

TEST_F(EventBadgesTest, ABarOfAStageWithoutPointsIsEmpty) {
    StartWith({Running(1, 100)});
    EventBadgeView& badge = *Badges().at(0);
    auto& bar = *badge.Object().GetComponentInChildren<EventBadgeProgressView>();
    const Image& fill = badge.Object().FindDeep("Fill")->RequireComponent<Image>();
    // With a maximum of 0 a plain division would give NaN for 0 points and infinity for 3. Both
    // must come out as 0, without the tenth that a bar of a real stage starts with.
    for (const int points : {0, 3}) {
        EventBadgeProgressViewData data = bar.State;
        data.ProgressValue = points;
        data.MaxValue = 0;
        data.Reinitialize = true;
        bar.SetState(data);
        Seconds(0.1f);
        EXPECT_FLOAT_EQ(fill.FillAmount(), 0) << points;
    }
}

TEST_F(EventBadgesTest, TheBubbleOfANewEventTellsOfItUntilItIsSeen) {
    StartWith({Running(1, 100), Running(2, 200)});
    EXPECT_FALSE(Service().ShowEvent()) << "neither event has a popup to show";
    // The first is told of in the regular way, the second as a notification.
    EXPECT_EQ(Get<PopupHistoryService>().TryGet(PopupHistoryTarget::TlEventActive(Attack))->Information.ShowInfo,
              PopupShowInfo::ShowAsRegular);
    EXPECT_EQ(Get<PopupHistoryService>().TryGet(PopupHistoryTarget::TlEventActive(Raid))->Information.ShowInfo,
              PopupShowInfo::ShowAsNotification);
    auto bubble = Service().GetInfoData(Attack);
    EXPECT_FALSE(bubble->Disabled);
    EXPECT_FALSE(bubble->ForeverBubble);
    EXPECT_EQ(bubble->Title, "Congrats!");
    EXPECT_TRUE(Service().GetInfoData(Raid)->ForeverBubble);

    // A bingo entry that shows does not make the others notifications.
    Get<PopupHistoryService>().GetOrCreate({PopupHistoryType::TlEventActive, "Bingo"})->Information.ShowInfo =
        PopupShowInfo::Show;
    // Hides the entries of the real events, so that the Bingo entry is the only one of its type
    // left showing when Raid is checked.
    for (const auto& entry : Get<PopupHistoryService>().TryGetAllOfType(PopupHistoryType::TlEventActive))
        if (entry->Target.SubType != "Bingo")
            entry->Information.ShowInfo = PopupShowInfo::Hide;
    EXPECT_EQ(Service().CheckIfCanShow(Raid), PopupShowInfo::ShowAsNotification) << "it was seen";
    // Without the counts Raid is unseen again and is told of in the regular way, despite the Bingo
    // entry. Attack starts over too: the view added here and the one below make the 2 checked
    // later.
    Get<Library>().Get<GameStats>()->EventViewStats.clear();
    Service().IncreaseEventSeenCount(Attack);
    EXPECT_EQ(Service().CheckIfCanShow(Raid), PopupShowInfo::ShowAsRegular);

    // Seen again, the event is one the player knows.
    Service().IncreaseEventSeenCount(Attack);
    EXPECT_EQ(Service().GetEventSeenCount(Attack), 2);
    EXPECT_EQ(Service().GetInfoData(Attack)->Title, "It's back!");

    // A tap on the badge hides its bubble.
    Get<PopupHistoryService>().ChangeShowInfo(PopupHistoryTarget::TlEventActive(Attack), PopupShowInfo::ShowAsRegular);
    Dispatch(EventBadgeView::EventButtonPressed, EventBadgeViewData{.Type = Attack});
    EXPECT_EQ(Get<PopupHistoryService>().TryGet(PopupHistoryTarget::TlEventActive(Attack))->Information.ShowInfo,
              PopupShowInfo::Hide);
    EXPECT_TRUE(Service().GetInfoData(Attack)->Disabled);
}

TEST_F(EventBadgesTest, AGroupMakesItsPlacesAsNeededAndAPlaceKeepsItsBadgeForAnotherEventOfTheSameTemplate) {
    Start();
    SceneObject& list = Root().CreateChild("List");
    EventGroupView& group = list.AddComponent<EventGroupView>();
    const std::string path = Get<EventSettings>().DefaultEventBadgePath;
    // Both events name the same template, which is what allows a badge to pass from one to another
    // below.
    group.SetState({{{.Type = Attack, .BlueprintPath = path}}, {{.Type = Raid, .BlueprintPath = path}}});
    Seconds(0.1f);
    const auto containers = list.GetComponentsInChildren<EventBadgeContainer>();
    ASSERT_EQ(containers.size(), 2u);
    EventBadgeView* first = containers[0]->Badge();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->State.Type, Attack);

    group.SetState({{{.Type = SunnyDays, .BlueprintPath = path}}});
    Seconds(0.1f);
    EXPECT_EQ(containers[0]->Badge(), first) << "the same template serves the new event";
    EXPECT_EQ(first->State.Type, SunnyDays);
    // A place that is no longer needed is switched off, not destroyed: the search still finds two,
    // and the pointers in containers stay valid.
    EXPECT_FALSE(containers[1]->Object().IsActiveSelf());
    EXPECT_EQ(list.GetComponentsInChildren<EventBadgeContainer>().size(), 2u);
}

TEST_F(EventBadgesTest, APlayroomBadgeOpensTheTokenWheelOnceThePlayerHasTheStars) {
    Start();
    // As shipped, neither playroom badge shows.
    Get<SidePanelController>().UpdateAllStates();
    EXPECT_TRUE(Get<StarWheelSideBadge>().Slot()->Disabled);
    EXPECT_TRUE(Get<TreeOfLifeSideBadge>().Slot()->Disabled);

    const PlayroomBadgeViewData wheel{.RoomType = PlayroomRoom::TokenWheel};
    Get<Library>().Get<Currencies>()->Tickets = 0;
    // The event is dispatched directly, so the press is handled even though the badge itself is
    // disabled and could not be tapped.
    Dispatch(PlayroomBadgeView::EventPressed, wheel);
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenWheel));
    // Too few tickets bring up a message instead of the window. The label must be active as well,
    // because the search also returns hidden ones.
    EXPECT_TRUE(std::ranges::any_of(Root().GetComponentsInChildren<Label>(), [](const Label* label) {
        return label->Object().IsActiveInHierarchy() && label->Text().starts_with("Unlocks at 45");
    }));

    Get<Library>().Get<Currencies>()->Tickets = 1000;
    Dispatch(PlayroomBadgeView::EventPressed, wheel);
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::TokenWheel));
}

TEST_F(EventBadgesTest, APlayroomBadgeRefreshesOnTheCurrenciesThatUnlockIt) {
    Start();
    Get<SidePanelController>().UpdateAllStates();
    int wheel = 0, tree = 0;
    // Declared after the counters and so destroyed before them; the callbacks added under it hold
    // references to both.
    Owner counting;
    Get<StarWheelSideBadge>().Slot()->Dirtied.Add(&counting, [&] { ++wheel; });
    Get<TreeOfLifeSideBadge>().Slot()->Dirtied.Add(&counting, [&] { ++tree; });

    // The tree refreshes twice on tickets, once for each of the playroom badges' passes.
    const struct {
        CurrencyType Type;
        int Wheel, Tree;
    } cases[] = {{CurrencyType::Tickets, 1, 2}, {CurrencyType::SpinToken, 1, 0}, {CurrencyType::Coins, 0, 0}};
    for (const auto& change : cases) {
        wheel = tree = 0;
        // Only the currency's type is filled in, so the refresh has to depend on the type and not
        // on an amount. The counts are read right after Fire and start from zero in each round.
        CurrencyChanged signal;
        signal.Operation.Currency.Type = change.Type;
        Get<SignalBus>().Fire(signal);
        EXPECT_EQ(wheel, change.Wheel) << ToString(change.Type);
        EXPECT_EQ(tree, change.Tree) << ToString(change.Type);
    }
}

} // namespace
