/*
 * Puts single controls on a canvas, uses them as a player would and checks what they send or how
 * they look. InWindow wraps markup in a bare window and writes the events of its dispatcher into
 * Heard. Tests that need no window build the control directly and listen to a signal or to the
 * browser instead. Services such as the signal bus are bound before the markup is built, so that
 * the control can find them.
 */
#include "data/lifecycle/MainSceneReadySignal.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "platform/browser/DesktopBrowser.h"
#include "tests/support/EngineTest.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/InfoBubbles.h"
#include "ui/widgets/TouchViews.h"
#include "ui/windows/BaseWindowSimple.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Adds nothing to its base; it exists so that markup can name a window with no content of its own.
struct BareWindow : BaseWindowSimple {};
REGISTER_COMPONENT(BareWindow);

class WidgetsTest : public EngineTest {
protected:
    BareWindow& InWindow(std::string_view content) {
        auto& window =
            Build(Format(R"(<BareWindow anchor="fill">{}</BareWindow>)", content)).RequireComponent<BareWindow>();
        window.EventDispatcher().AddListener(this, [this](const UIEventArgs& event) {
            // The pointer form of any_cast gives null for data of another type, so such events are
            // noted by their subtype alone and nothing is thrown.
            const auto* text = std::any_cast<std::string>(&event.Data);
            Heard.push_back(event.EventSubtype + (text ? " " + *text : ""));
        });
        return window;
    }

    std::vector<std::string> Heard;
};

TEST_F(WidgetsTest, ControlsSendWhatTheirLatestDataNamesOncePerUse) {
    InWindow(R"(<Column width="800"><Stepper id="Bet"/><TextInput id="Name" view="SimpleUiInput"/></Column>)");
    // Both controls get their data twice. If the first subscription stayed, a tap would also send
    // OLD or arrive twice.
    for (const char* minus : {"OLD", "LESS"}) {
        Find<SimpleUiPlusMinusButton>("Bet").SetState({minus, "MORE", "3"});
        Find<SimpleUiInput>("Name").SetState({"NAME", minus});
        Frames();
    }
    Tap("Minus");
    Tap("Plus");
    Tap("Name");
    // The cursor goes behind the text LESS first, so the typed mark makes it LESS!, and one
    // keystroke sends one event.
    PressKey(Key::End);
    Type("!");
    EXPECT_THAT(Heard, ElementsAre("LESS", "MORE", "NAME LESS!"));
}

TEST_F(WidgetsTest, TheGameButtonBoundWithAFixedSubtypeSendsNoEventType) {
    BareWindow& window =
        InWindow(R"(<Column width="800" spacing="8"><Button id="Fixed"/><Button id="Getter"/><Button id="Itself"/>
                    <Button id="Typed"/><Button id="Named"/><Button id="Engine" type="Button"/></Column>)");
    std::vector<std::string> types;
    // The window's first listener notes only subtypes, so a second one records the type in front
    // of each.
    window.EventDispatcher().AddListener(
        this, [&](const UIEventArgs& event) { types.push_back(event.EventType + ":" + event.EventSubtype); });
    // These buttons are passed as ButtonDelegate, while the last one below is passed as the
    // engine's plain Button and does send CLICK.
    const auto game = [&](const char* id) { return &Find<ButtonDelegate>(id); };
    EXPECT_TRUE(UIViewExtensions::TrySubscribe(game("Fixed"), "FIXED"));
    EXPECT_TRUE(UIViewExtensions::TrySubscribe(game("Getter"), "GETTER", [] { return std::any(7); }));
    EXPECT_TRUE(UIViewExtensions::TrySubscribeToButton(game("Itself"), "ITSELF"));
    // A fixed subtype goes out with an empty type unless one is given, as here. A subtype that
    // comes from a function, as for Named, is sent as CLICK without being told.
    EXPECT_TRUE(UIViewExtensions::TrySubscribe(game("Typed"), "TYPED", {}, UIEventType::Click));
    EXPECT_TRUE(UIViewExtensions::TrySubscribe(game("Named"), [] { return std::string("NAMED"); }));
    EXPECT_TRUE(UIViewExtensions::TrySubscribe(&Find<Button>("Engine"), "ENGINE"));
    for (const char* id : {"Fixed", "Getter", "Itself", "Typed", "Named", "Engine"})
        Tap(id);
    EXPECT_THAT(types, ElementsAre(":FIXED", ":GETTER", ":ITSELF", "CLICK:TYPED", "CLICK:NAMED", "CLICK:ENGINE"));
}

TEST_F(WidgetsTest, TheCloseAndUpdateButtonsSendTheirEventOnceAndHideWithTheirData) {
    InWindow(R"(<Column width="800"><CloseButton id="Close" view="CloseButtonView" event=""/>
                <NeedsUpdate id="Outdated"/></Column>)");
    const auto notice = std::make_shared<NeedsUpdateViewData>();
    Find<NeedsUpdateView>("Outdated").SetState(notice);
    Frames();
    Tap("Close");
    Tap("UpdateGame");
    EXPECT_THAT(Heard, ElementsAre("CLOSE", "UPDATE_GAME"));

    Find<CloseButtonView>("Close").SetState({.Disabled = true});
    // The view keeps following the notice it was given, so this change hides it without another
    // SetState.
    notice->SetShown(false);
    Frames();
    EXPECT_FALSE(Find<CloseButtonView>("Close").IsActive());
    EXPECT_FALSE(Find<NeedsUpdateView>("Outdated").IsActive());
}

TEST_F(WidgetsTest, ASwipeIsNamedAfterWhereItCameFrom) {
    Services().Bind<SignalBus>();
    Get<SignalBus>().Declare<SwipeSignal>();
    std::vector<SwipeDirection> swipes;
    Get<SignalBus>().Subscribe<SwipeSignal>(this, [&](const SwipeSignal& swipe) { swipes.push_back(swipe.Direction); });
    Build(R"(<GraphicStub anchor="fill" with="SwipeView" vertical="true"/>)");
    // The direction is the side the finger came from: a move to the left is Right and a move down
    // is Up. In the first one 200 sideways outweighs 50 upwards, and the last, of 10 by 10, is too
    // short to count.
    for (const Vec2 movement : {Vec2{-200, 50}, Vec2{200, 0}, Vec2{0, -200}, Vec2{10, 10}})
        Drag({500, 900}, Vec2{500, 900} + movement);
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Right, SwipeDirection::Left, SwipeDirection::Up));
}

TEST_F(WidgetsTest, AReferencedCameraRestsUntilTheMainSceneIsReady) {
    Services().Bind<SignalBus>();
    Get<SignalBus>().Declare<MainSceneReadySignal>();
    Build(R"(<Camera id="Eye" size="100 100" with="CameraReference"/>)");
    Frames();
    EXPECT_FALSE(Find<Camera>("Eye").IsEnabled());
    Get<SignalBus>().Fire<MainSceneReadySignal>();
    // The camera is switched on during Fire, with no frame needed in between.
    EXPECT_TRUE(Find<Camera>("Eye").IsEnabled());
}

TEST_F(WidgetsTest, ABlockerLetsThroughOnlyItsHole) {
    InWindow(R"(<Button literal="Wide" width="900" event="HIT"/>
                <GraphicStub id="Blocker" anchor="fill" view="RaycastFilterView"><Object id="Hole" size="100"/></GraphicStub>)");
    Frames();
    // Until it is given a state the blocker stops every tap, even one on the hole.
    Tap(CanvasSize / 2);
    Find<RaycastFilterView>("Blocker").SetState({true});
    // The hole reaches 50 to each side of the centre and the button 450, so a tap 200 away is over
    // the button but outside the hole.
    Tap(CanvasSize / 2 + Vec2{200, 0});
    EXPECT_THAT(Heard, ElementsAre());
    Tap(CanvasSize / 2);
    EXPECT_THAT(Heard, ElementsAre("HIT"));
}

TEST_F(WidgetsTest, AnInfoBubbleClosesByItself) {
    InWindow(R"(<InfoButton id="Info"/>)");
    Find<SimpleInfoBubble>("Info").SetState({"Match three"});
    Tap("Info");
    Seconds(1);
    // By now the bubble has grown to full size. After 2.6 seconds in all it has shrunk to nothing
    // without another tap.
    EXPECT_NEAR(Find("Bubble").Scale().X, 1, 0.01);
    Seconds(1.6f);
    EXPECT_NEAR(Find("Bubble").Scale().X, 0, 0.01);
}

TEST_F(WidgetsTest, OnlyWebLinksAreOpened) {
    Services().Bind<DesktopBrowser>();
    // Heard takes the addresses that the browser reports, not window events as in the other tests.
    Get<DesktopBrowser>().Opened.Add(this, [this](std::string_view address) { Heard.emplace_back(address); });
    Build(R"(<Body id="Terms" view="OpenHyperLink" size="600 80"/>)");
    for (const char* address : {"file:///etc/passwd", "https://example.com/terms"}) {
        Find<Label>("Terms").SetText(Format(R"(<link="{}">Terms</link>)", address));
        Tap("Terms");
    }
    // Both texts were tapped alike, but only the web address got as far as the browser.
    EXPECT_THAT(Heard, ElementsAre("https://example.com/terms"));
}

} // namespace
