/*
 * Builds windows and views from markup and drives them with taps, state changes and passing
 * frames. State runs down from the controller through the window to its group and on to the single
 * views; a tap runs back up as an event to the handlers that the controller added when its window
 * was bound. The test types only record what reaches them, in Calls, Renders and Polls, and the
 * tests compare these records and the telemetry journal with what they expect.
 */
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "net/telemetry/TelemetryJournal.h"
#include "tests/support/GameTest.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/WiredController.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The state of one view; the controller's state is a vector of these, one for each item.
struct PrizeViewData {
    int Amount = 0;
    bool Disabled = false;

    // Compares both fields, which is what lets a repeated state count as unchanged.
    bool operator==(const PrizeViewData&) const = default;
};

// Counts its renders, so a test can tell a needless render from a skipped one.
struct PrizeView : UIView<PrizeViewData> {
    void Render() override { ++Renders; }
    int Renders = 0;
};

struct PrizeGroup : UIGroupView<PrizeViewData> {};

// Takes its state as a shared object that others may change in place, so it relies on the object's
// Dirtied signal and not on a comparison.
struct SharedPrizeView : ObjectUIView<ObjectViewData> {
    void Render() override { ++Renders; }
    int Renders = 0;
};

/// Does more in its `Update` than render when dirty, so it never sleeps.
struct PollingPrizeView : UIView<PrizeViewData> {
    void Render() override {}
    void Update() override {
        // The base update does the rendering of a dirty view, so an override has to keep this
        // call.
        UIView::Update();
        ++Polls;
    }
    int Polls = 0;
};

struct PrizeController : WiredController<std::vector<PrizeViewData>> {
    using WiredController::SetState;

    // The same name as the id of the Popup in the markup, and the one that the telemetry lines
    // carry.
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::MegaReward; }
    // Adds three handlers for the same event, to show which of them are called and in what order.
    void OnWindowBound() override {
        On("PICK", &PrizeController::Pick);
        On<PrizeViewData>("PICK", [this, said = std::string("picked ")](const PrizeViewData& prize) {
            Calls.push_back(said + std::to_string(prize.Amount));
        });
        // The PICK buttons carry a PrizeViewData, so a handler for int must stay silent: its text
        // appears in none of the expected Calls.
        On<int>("PICK", [this] { Calls.push_back("not a number"); });
        On("CLOSE", &PrizeController::Close);
    }
    void OnOpen() override { Calls.push_back("open"); }
    void OnClose() override { Calls.push_back("close"); }
    void Pick(const PrizeViewData& prize) { Calls.push_back(std::to_string(prize.Amount)); }

    // Handlers and open and close hooks write to one list, so their order relative to each other
    // can be checked.
    std::vector<std::string> Calls;
};

struct PrizeWindow : WiredWindow<PrizeController, std::vector<PrizeViewData>> {
    void SetState(const ViewData& state) override { Prizes->SetState(state); }
    Child<PrizeGroup> Prizes;
};

REGISTER_COMPONENT(PrizeView);
REGISTER_COMPONENT(PrizeGroup);
REGISTER_COMPONENT(SharedPrizeView);
REGISTER_COMPONENT(PollingPrizeView);
REGISTER_COMPONENT(PrizeWindow);

class WiredWindowTest : public GameTest {
protected:
    WiredWindowTest() {
        Services().BindType<PrizeController>();
        // Drops what was recorded while the game was set up, so Telemetry() lists only the test's
        // own events.
        Get<TelemetryJournal>().Entries.clear();
    }

    PrizeController& OpenPrizes() {
        Build(R"(<Popup id="MegaReward" window="PrizeWindow" literal="Prizes" active="false">
                   <Row with="PrizeGroup">
                     <Button id="First" view="PrizeView" literal="A" event="PICK"/>
                     <Button id="Second" view="PrizeView" literal="B" event="PICK"/>
                   </Row>
                 </Popup>)");
        auto& controller = Get<PrizeController>();
        controller.Open({});
        // Three items for two views: the third has nowhere to be shown and must do no harm.
        controller.SetState({{10}, {20}, {30}});
        Seconds(0.5f);
        return controller;
    }

    std::vector<std::string> Telemetry() const {
        std::vector<std::string> lines;
        for (const auto& event : Get<TelemetryJournal>().Entries)
            lines.push_back(event.Key + " " + event.Data.ToPlainText());
        return lines;
    }
};

TEST_F(WiredWindowTest, AWindowOpensHearsItsButtonsAndClosesAfterItsAnimation) {
    PrizeController& controller = OpenPrizes();
    int closes = 0;
    // OnClose adds 1 when true and 0 otherwise, so signals for other screen changes don't count.
    Get<SignalBus>().Subscribe<ScreenChangedSignal>(this, [&](const auto& signal) { closes += signal.OnClose; });
    // Opening an open window must change nothing: "open" and "window-opened" are each expected
    // once.
    controller.Open({});
    Tap("Second");
    Tap("Close");
    // The tap only starts the closing; the window counts as open until its animation has run.
    EXPECT_TRUE(controller.IsOpen());

    Seconds(0.2f);
    EXPECT_FALSE(controller.IsOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(controller.Calls, ElementsAre("open", "20", "picked 20", "close"));
    EXPECT_THAT(Telemetry(), ElementsAre("window-opened MegaReward", "w-close MegaReward"));
}

TEST_F(WiredWindowTest, ViewsRenderOnlyWhatChangedAndSpareOnesHide) {
    PrizeController& controller = OpenPrizes();
    // The first item equals the one already shown, so its render count stays at 1, while the
    // second view loses its item and hides.
    controller.SetState({{10}});
    Frames();
    EXPECT_EQ(Find<PrizeView>("First").Renders, 1);
    EXPECT_FALSE(Find("Second").IsActiveSelf());

    controller.SetState({{11}, {20}});
    // Two changes before the next frame cost one render: the count goes from 1 to 2, not to 3.
    controller.SetState({{12}, {20}});
    Frames();
    EXPECT_EQ(Find<PrizeView>("First").Renders, 2);
    EXPECT_TRUE(Find("Second").IsActiveSelf());
}

TEST_F(WiredWindowTest, DeferredViewsAreMadeWithTheFirstItemsAndHearTheWindow) {
    Build(R"(<Popup id="MegaReward" window="PrizeWindow" literal="Prizes" active="false">
               <Row id="Prizes" with="PrizeGroup" deferred="true">
                 <Button id="First" view="PrizeView" literal="A" event="PICK"/>
                 <Button id="Second" view="PrizeView" literal="B" event="PICK"/>
               </Row>
             </Popup>)");
    auto& controller = Get<PrizeController>();
    controller.Open({});
    // An empty list gives no reason to create the deferred views yet.
    controller.SetState({});
    Seconds(0.5f);
    EXPECT_EQ(Find("Prizes").ChildCount(), 0);

    controller.SetState({{10}, {20}, {30}});
    Frames();
    EXPECT_EQ(Find("Prizes").ChildCount(), 2);
    // The button was created after the window was bound, yet its event must still reach the
    // controller.
    Tap("Second");
    EXPECT_THAT(controller.Calls, ElementsAre("open", "20", "picked 20"));
}

TEST_F(WiredWindowTest, ASharedObjectDrivesTheLastViewThatTookIt) {
    auto& first = Build("<SharedPrizeView/>").RequireComponent<SharedPrizeView>();
    auto& second = Build("<SharedPrizeView/>").RequireComponent<SharedPrizeView>();
    const auto data = std::make_shared<ObjectViewData>();
    first.SetState(data);
    second.SetState(data);
    // No frame passes before the checks, so the render happens within this call, and only in the
    // view that took the object last.
    data->Dirtied.Invoke();
    EXPECT_EQ(first.Renders, 0);
    EXPECT_EQ(second.Renders, 1);

    // Disabling hides the view's object without rendering it again.
    data->Disabled = true;
    data->Dirtied.Invoke();
    EXPECT_FALSE(second.Object().IsActiveSelf());
    EXPECT_EQ(second.Renders, 1);
}

TEST_F(WiredWindowTest, ACleanViewSleepsUntilItsStateChangesUnlessItsUpdateDoesMore) {
    auto& view = Build("<PrizeView/>").RequireComponent<PrizeView>();
    auto& shared = Build("<SharedPrizeView/>").RequireComponent<SharedPrizeView>();
    auto& polling = Build("<PollingPrizeView/>").RequireComponent<PollingPrizeView>();
    const auto data = std::make_shared<ObjectViewData>();
    shared.SetState(data);
    Frames(2);
    EXPECT_EQ(shared.Renders, 1);
    EXPECT_TRUE(view.IsAsleep());
    EXPECT_TRUE(shared.IsAsleep());
    EXPECT_FALSE(polling.IsAsleep());

    view.SetState({5});
    data->Dirtied.Invoke();
    // Checked before a frame runs: the change itself must wake the views, as a sleeping one
    // wouldn't notice it in its update.
    EXPECT_FALSE(view.IsAsleep());
    EXPECT_FALSE(shared.IsAsleep());
    const int polls = polling.Polls;
    Frames(3);
    // One render in all, so the two frames before it had a state rendered nothing.
    EXPECT_EQ(view.Renders, 1);
    EXPECT_EQ(shared.Renders, 2);
    EXPECT_TRUE(view.IsAsleep());
    EXPECT_TRUE(shared.IsAsleep());
    EXPECT_EQ(polling.Polls, polls + 3);
}

TEST_F(WiredWindowTest, AListenerThatLeavesDuringADispatchSkipsNobody) {
    UIEventDispatcher dispatcher;
    Owner leaving;
    int heard = 0;
    // The first listener removes itself while being called. If the list closed up at once under
    // the loop, the second would move into its place and be passed over.
    dispatcher.AddListener(&leaving, [&](const UIEventArgs&) { dispatcher.RemoveListener(&leaving); });
    dispatcher.AddListener(this, [&](const UIEventArgs&) { ++heard; });
    dispatcher.Dispatch({});
    EXPECT_EQ(heard, 1);
}

TEST_F(WiredWindowTest, AnAnimatorSubscriptionFiresOnceInAFrameThatJumpsItsPoint) {
    PrizeController& controller = OpenPrizes();
    int fired = 0;
    EventDispatcherExtensions::SubscribeAnimator(controller.GetWindow()->EventDispatcher(), this, "mid",
                                                 [&] { ++fired; });
    auto& animator = Find<Animator>("MegaReward");
    // Subscribed after the window's opening has run, so only the Play below can count.
    UIViewExtensions::TrySubscribe(&animator, Find<PrizeView>("First"), {"Open", 0.37f, "mid"});
    // Longer steps make a frame pass over 0.37 without landing on it; the event must be neither
    // missed nor repeated.
    Time::SetScale(6);
    animator.Play("Open");
    Seconds(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(WiredWindowTest, ALockThatNobodyReleasesEndsInTheFallback) {
    auto& mutex = Get<InteractionMutex>();
    mutex.Acquire("released", 1);
    // A lock released in time must leave no trace: "released" is absent from the expected
    // telemetry.
    mutex.Release();
    mutex.Acquire("first", 2.5f);
    mutex.Acquire("second", 30);
    // The fallback comes at 2.5 seconds: still locked at 2.4, free at 2.6. The 30 seconds of
    // "second" don't prolong it, and both names are reported.
    Seconds(2.4f);
    EXPECT_TRUE(mutex.IsLocked());
    Seconds(0.2f);
    EXPECT_FALSE(mutex.IsLocked());
    EXPECT_THAT(Telemetry(), ElementsAre("mutex-fallback Locked:first|second, Release Time:2.5"));
}

} // namespace
