/*
 * Moves the running game between its five sections and checks what follows: focus, swipes, the
 * interaction lock, toasts and the popup check. The fixture starts in the middle section, index 2,
 * so a swipe that gets through ends on 3 and a blocked one stays on 2. Toasts are ordered by
 * signal or through AlertService and then read back from the labels under Alerts. Many checks
 * depend on the time passed since an earlier step, so changing one wait can upset those after it.
 */
#include "commerce/offers/tiered/TieredOfferController.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "economy/kinds/SpinnerType.h"
#include "engine/di/Container.h"
#include "engine/host/Lifecycle.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/Canvas.h"
#include "game/collectibles/chests/ChestRewardItem.h"
#include "shell/SetHudVisibilitySignal.h"
#include "shell/alerts/AlertController.h"
#include "shell/alerts/AlertService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/SocialEventData.h"
#include "tests/support/GameTest.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

// Adds nothing of its own; it puts an object carrying the IsFocused flag into a section, where the
// tests can read what the game sets.
struct FocusProbe : Component, IIsFocused {};

class MainScreenTest : public GameTest {
protected:
    MainScreenTest() { GoTo(SectionIndex::MainMechanic); }

    // The wait lets the scroll settle. Without it the next check or swipe would meet a section
    // still on the move.
    void GoTo(int section) {
        Get<UiOrchestrator>().GoToSection(section);
        Seconds(0.6f);
    }

    // Drags 600 units to the left, which brings in the section with the next higher index, and
    // returns where the scroll came to rest.
    int SectionAfterSwipe() {
        Drag({800, 700}, {200, 700});
        Seconds(0.6f);
        return Get<SectionsState>().PositionIndex;
    }

    // Gives the texts in the order of the hierarchy and skips labels that are not active, so a
    // toast that has gone does not count.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const Label* label : Find("Alerts").GetComponentsInChildren<Label>())
            if (label->IsActiveAndEnabled())
                texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(MainScreenTest, OnlyTheSectionInFrontFillsTheScreenAndHasTheFocus) {
    std::vector<FocusProbe*> probes;
    for (SceneObject* section : Find("Sections/Content").Children())
        probes.push_back(&section->CreateChild("Probe").AddComponent<FocusProbe>());

    // The order mixes long and short jumps in both directions and ends on 2, which the screen type
    // checked after the loop relies on.
    for (const int front : {4, 0, 3, 1, 2}) {
        GoTo(front);
        EXPECT_NEAR(Find("Sections/Content").ChildAt(front).WorldRect().Min.X, 0, 0.01f);
        // The probes were added in the order of the children, so probes[section] sits in the
        // section of that index.
        for (int section = 0; section < 5; ++section)
            EXPECT_EQ(probes[section]->IsFocused, section == front);
    }
    EXPECT_EQ(Get<CurrentScreenType>().Type, UiBlueprintType::PlayScreen);
}

TEST_F(MainScreenTest, AFinishingCallbackMayAskForAnotherSectionWithItsOwn) {
    int finished = 0;
    const auto goTo = [&](int section, std::function<void()> then) {
        Get<UiOrchestrator>().GoToSection(section, SectionChangeType::Other, UiBlueprintType::None, {},
                                          std::move(then));
    };
    // The second request is made from inside the callback of the first, so the stored callback
    // must be let go before it is called, or the inner one could be lost.
    goTo(0, [&] { goTo(4, [&] { ++finished; }); });
    Seconds(2);
    // One more change of section must not call the old callback again, which would make the count
    // 2.
    GoTo(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(MainScreenTest, TheLockHoldsSwipesAndTheBackKeyUntilItsFallback) {
    Get<InteractionMutex>().Acquire("forgotten", 2);
    // The swipe and its 0.6 seconds fit within the lock's 2, so the lock still holds here and for
    // the key press after it.
    EXPECT_EQ(SectionAfterSwipe(), 2);
    PressKey(Key::Escape);
    EXPECT_FALSE(IsOpen(UiBlueprintType::Quit));

    Seconds(2);
    // The lock was never released by its holder. Its time limit frees it and records a single
    // event, after which the same swipe works.
    EXPECT_EQ(Events("mutex-fallback").size(), 1u);
    EXPECT_EQ(SectionAfterSwipe(), 3);
}

TEST_F(MainScreenTest, ThePyramidBlocksSwipesAndALevelHidesTheHud) {
    Get<SignalBus>().Fire(SpinnerSwitched{SpinnerType::Pyramid});
    // Hud is absent from the list, so the canvas of the HUD must go off.
    Get<SignalBus>().Fire(SetHudVisibilitySignal{{SetHudVisibilitySignal::Header}});
    Frames();
    EXPECT_EQ(SectionAfterSwipe(), 2);
    EXPECT_FALSE(Find<Canvas>("Sections/Hud").IsEnabled());

    Get<SignalBus>().Fire(SpinnerSwitched{SpinnerType::Regular});
    Get<SignalBus>().Fire(SetHudVisibilitySignal{SetHudVisibilitySignal::Visibility::HudVisible()});
    Frames();
    EXPECT_EQ(SectionAfterSwipe(), 3);
    EXPECT_TRUE(Find<Canvas>("Sections/Hud").IsEnabled());
}

TEST_F(MainScreenTest, AtMostSixToastsShowOneForEachFrameAndTakeNoTouches) {
    for (const char* text : {"1", "2", "3", "4", "5", "6"}) {
        Get<SignalBus>().Fire(ShowAlertSignal{text, AlertType::Normal});
        Frames();
    }
    // Two alerts are ordered within one frame and only the later one shows. With the six before it
    // that makes seven toasts, so "1" gives way to keep six.
    Get<AlertService>().NotEnoughLives();
    Get<AlertService>().ShowCantLowerBet(SpinnerType::Regular, 1);
    // A code with no readable text returns false and adds no toast, as the list below confirms.
    EXPECT_FALSE(Get<AlertService>().ShowReadableAlertIfFound(-42));
    Seconds(0.4f);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"2", "3", "4", "5", "6", "X1 is the smallest bet."}));

    // Takes the centre of the last toast: whatever receives a touch there must lie outside Alerts.
    const Vec2 onToast = Find("Alerts").GetComponentsInChildren<AlertEntry>().back()->Object().WorldRect().Center();
    EXPECT_FALSE(Get<InputRouter>().ObjectAt(onToast)->IsInside(Find("Alerts")));
}

TEST_F(MainScreenTest, AToastOnShowIsHeldLongerInsteadOfShownAgain) {
    const std::string text = "Names have at most 10 letters.";
    // Six orders, half a second apart, run for longer than one toast would last unrenewed.
    for (int key = 0; key < 6; ++key) {
        Get<SignalBus>().Fire(ShowAlertSignal{text, AlertType::Error});
        Seconds(0.5f);
    }
    EXPECT_EQ(Toasts(), std::vector<std::string>{text});
    // Now 2.5 seconds after the last order but 5 after the first: a toast timed from the first
    // would be gone. Another 1.5 seconds make 4 from the last, and it has ended.
    Seconds(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{text}) << "held from the last of them";
    Seconds(1.5f);
    EXPECT_TRUE(Toasts().empty());

    // The same words as another kind of alert are another toast.
    Get<SignalBus>().Fire(ShowAlertSignal{text, AlertType::Error});
    Frames();
    Get<SignalBus>().Fire(ShowAlertSignal{text, AlertType::Warning});
    Seconds(0.4f);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{text, text}));
}

TEST_F(MainScreenTest, ToastsKeepClearOfTheTitleOfTheWindowInFront) {
    // Settings stands tall, so one toast goes above its title and more below; the tasks leave room above. The
    // offer's ribbon is a part of its theme, not of the popup's frame, and the chest's rewards are no popup at all.
    const std::pair<UiBlueprintType, std::any> windows[] = {
        {UiBlueprintType::Settings, {}},
        {UiBlueprintType::Tasks, {}},
        {UiBlueprintType::TieredOffer, TieredOfferParameter{.Identifier = 201}},
        {UiBlueprintType::ChestClaim, std::vector<ChestRewardItem>{{.Amount = 100, .Text = "Coins"}}},
    };
    for (const auto& [window, parameters] : windows) {
        Get<UiOrchestrator>().Open(window, parameters);
        Seconds(1);
        const SceneObject* ribbon = Find(ToString(window)).FindDeep("Ribbon");
        ASSERT_TRUE(ribbon) << ToString(window);
        const Rect title = ribbon->WorldRect();
        // The texts differ, so each order adds a toast instead of holding the one before, and
        // every toast still active is checked again after each step.
        for (const char* text : {"One", "Two", "Three"}) {
            Get<SignalBus>().Fire(ShowAlertSignal{text, AlertType::Normal});
            Seconds(0.5f);
            for (const AlertEntry* toast : Find("Alerts").GetComponentsInChildren<AlertEntry>())
                if (toast->Object().IsActiveInHierarchy())
                    EXPECT_FALSE(toast->Object().WorldRect().Overlaps(title)) << ToString(window) << " with " << text;
        }
        // The chest is not a popup, so RemoveActivePopup would not reach it; it has to be closed
        // through its controller.
        if (window == UiBlueprintType::ChestClaim)
            Get<UiOrchestrator>().CloseController(Get<UiOrchestrator>().FindController(window));
        else
            Get<UiOrchestrator>().RemoveActivePopup();
        Seconds(3);
    }
}

TEST_F(MainScreenTest, ThePopupCheckRunsItsMainChainOnlyInTheMiddleSection) {
    auto& messenger = Get<InfoMsngrService>();
    // The flag serves as the trace of the main chain: cleared by the test, it turns true again
    // only if the chain has run.
    messenger.CanShowAddonInfo = false;
    GoTo(SectionIndex::Shop);
    EXPECT_FALSE(messenger.CanShowAddonInfo);
    GoTo(SectionIndex::MainMechanic);
    // Reads the flag and clears it in one step, so the part on absences starts from false.
    EXPECT_TRUE(std::exchange(messenger.CanShowAddonInfo, false));

    // Nine minutes away must not start the check again and eleven must, so the limit lies between
    // them.
    Away(9 * 60);
    Seconds(1);
    EXPECT_FALSE(messenger.CanShowAddonInfo);
    Away(11 * 60);
    Seconds(1);
    EXPECT_TRUE(messenger.CanShowAddonInfo);
}

TEST_F(MainScreenTest, ASocialRewardClaimedAMonthAgoWasNotClaimedToday) {
    const auto event = Get<Library>().Get<SocialEventData>();
    event->EventCompleteTime = ServerTime::Now().AddDays(3);
    event->EventDailyClaimTime = ServerTime::Now();
    EXPECT_FALSE(Get<InfoMsngrService>().CheckAdditionalPopups());
    // Twelve months back has the same month and normally the same day, so the comparison has to
    // take in the year as well.
    event->EventDailyClaimTime = ServerTime::Now().AddMonths(-12);
    EXPECT_TRUE(Get<InfoMsngrService>().CheckAdditionalPopups());
}

TEST_F(MainScreenTest, AnotherMainMechanicTakesTheMiddleSection) {
    // The fixture has already started the game with its usual bindings. The override takes effect
    // with the Restart below, after which the section has to be chosen anew.
    Options.Overrides = [](Container& project) {
        project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::Cards));
    };
    Restart();
    GoTo(SectionIndex::MainMechanic);
    EXPECT_EQ(Get<CurrentScreenType>().Type, UiBlueprintType::Cards);
    EXPECT_TRUE(Get<MainMechanicService>().IsMainMechanicBlueprintTypeCurrentScreen());
}

} // namespace
