/*
 * Checks the panels that show event progress and rewards on the play screen: the tiered bar, the
 * simple bar and the reward layouts. The fixture builds both panels inside a small stand-alone
 * window and records what comes back, window events in Told and tier signals in Tiers. Tests hand
 * a view its state, let frames or seconds pass, then read labels, fills and these two lists. Both
 * lists grow through a whole test, so each expectation covers everything told so far.
 */
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/panels/EventPanelAnimationView.h"
#include "events/panels/EventPanelRewardPanelView.h"
#include "events/panels/EventPanelSignals.h"
#include "events/panels/TieredEventPanelAnimationView.h"
#include "shell/events/EventSignals.h"
#include "tests/support/GameTest.h"
#include "ui/events/UIEventDispatcher.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// The least a view needs as its window: SetUp() takes an IUIWindow, and the dispatcher is a plain
// member so that the fixture can listen to it.
struct PanelWindow : Component, IUIWindow {
    UIEventDispatcher& EventDispatcher() override { return Dispatcher; }
    UIEventDispatcher Dispatcher;
};

REGISTER_COMPONENT(PanelWindow);

/// The panels of the play screen in a window of their own, which keeps what they tell it.
class EventPanelViewsTest : public GameTest {
protected:
    EventPanelViewsTest() {
        Build(R"(<PanelWindow id="Host"><SimpleEventPanel id="Simple"/><TieredEventPanel id="Tiered"/></PanelWindow>)");
        auto& host = Find<PanelWindow>("Host");
        // Every view is set up with the host before a test hands it a state, and the listeners are
        // added here too, so nothing told later is missed.
        for (auto* view : Find("Host").GetComponentsInChildren<UIViewBase>())
            view->SetUp(host);
        host.Dispatcher.AddListener(&_owner, [this](const UIEventArgs& event) { Told.push_back(event.EventSubtype); });
        Get<SignalBus>().Subscribe<AnimateSpinnerTierRewardSignal>(
            &_owner, [this](const AnimateSpinnerTierRewardSignal& signal) { Tiers.push_back(signal.Index); });
    }

    std::string Text(std::string_view path) { return Find<Label>(path).Text(); }

    std::vector<std::string> Told;
    std::vector<int> Tiers;

private:
    // Identifies both subscriptions. Declared last, it is destroyed before Told and Tiers, which
    // the callbacks write to.
    Owner _owner;
};

TEST_F(EventPanelViewsTest, TheTieredBarPlaysItsSegmentsAndMarksEachThresholdOnce) {
    auto bar = std::make_shared<TieredEventPanelAnimationViewData>();
    // Points are shown relative to Min. The first segment runs from 0 to 250 of 600, or 0.42, and
    // passes the threshold at 1/6 but not the one at 0.5. The second runs from 0 to 300 of 400, or
    // 0.75, and passes the one at 0.25.
    bar->EventTierAnims = {
        {.AnimateFrom = 1000, .AnimateTo = 1250, .Min = 1000, .Max = 1600, .Thresholds = {1.f / 6, .5f, 1}},
        {.AnimateFrom = 1600, .AnimateTo = 1900, .Min = 1600, .Max = 2000, .Thresholds = {.25f, 1}},
    };
    auto& view = Find<TieredEventPanelAnimationView>("Tiered/Progress");
    view.SetState(bar);
    Frames(2);
    EXPECT_EQ(Text("Tiered/Amount"), "0/600") << "at rest it shows where the first segment starts";
    EXPECT_TRUE(Tiers.empty());

    // The view shares this object, so changing a field alone goes unnoticed; invoking Dirtied
    // tells it to look again.
    bar->Animate = true;
    bar->Dirtied.Invoke();
    Seconds(1.6f);
    EXPECT_EQ(Text("Tiered/Amount"), "250/600");
    EXPECT_NEAR(Find<Image>("Tiered/Fill").FillAmount(), 250.f / 600, 1e-4);
    EXPECT_THAT(Tiers, ElementsAre(0));
    Seconds(2.1f);
    EXPECT_EQ(Text("Tiered/Amount"), "300/400");
    // The index counts within a segment, so the second 0 is the first threshold of the second tier
    // and not a repeat of the first.
    EXPECT_THAT(Tiers, ElementsAre(0, 0));
    EXPECT_TRUE(Told.empty()) << "the end is told 750 ms after the last segment";
    Seconds(0.8f);
    EXPECT_THAT(Told, ElementsAre(TieredEventPanelAnimationView::EventRewardDone));
}

TEST_F(EventPanelViewsTest, ThresholdsBelowTheStartAreMarkedFromThoseAlreadyReachedOn) {
    auto bar = std::make_shared<TieredEventPanelAnimationViewData>();
    // The bar starts at 0.5, above the thresholds 0.1, 0.2 and 0.3. One tier counts as reached
    // already, so index 0 is skipped and 1 and 2 are marked at once. The bar ends at 0.6, so the
    // threshold at 0.9 stays unmarked.
    bar->EventTierAnims = {{.AnimateFrom = 50,
                            .AnimateTo = 60,
                            .Min = 0,
                            .Max = 100,
                            .TiersReached = 1,
                            .Thresholds = {.1f, .2f, .3f, .9f}}};
    bar->Animate = true;
    Find<TieredEventPanelAnimationView>("Tiered/Progress").SetState(bar);
    Frames(2);
    EXPECT_THAT(Tiers, ElementsAre(1, 2));
    // Lets the whole animation play, to show that it marks nothing a second time.
    Seconds(2.5f);
    EXPECT_THAT(Tiers, ElementsAre(1, 2));
}

TEST_F(EventPanelViewsTest, BarsWithoutPointsStayEmpty) {
    auto bar = std::make_shared<TieredEventPanelAnimationViewData>();
    // Min equals Max, so the range is 0 and a share of it cannot be worked out; the fill has to be
    // 0 even though a threshold of 0 is present.
    bar->EventTierAnims = {{.AnimateFrom = 300, .AnimateTo = 300, .Min = 300, .Max = 300, .Thresholds = {0}}};
    Find<TieredEventPanelAnimationView>("Tiered/Progress").SetState(bar);
    // Without a MaxProgress the simple bar has the same zero range, while its label still shows
    // the 5 points.
    Find<EventPanelAnimationView>("Simple/Progress").SetState({.CurrentProgress = 5, .Type = TlEventType::SunnyDays});
    Frames(2);
    EXPECT_EQ(Find<Image>("Tiered/Fill").FillAmount(), 0);
    EXPECT_EQ(Text("Tiered/Amount"), "0/0");
    EXPECT_EQ(Find<Image>("Simple/Progress/Fill").FillAmount(), 0);
    EXPECT_EQ(Text("Simple/Progress/Value"), "5/0");
}

TEST_F(EventPanelViewsTest, TheSimpleBarJumpsOrCountsAndRewardsOnceForEachRewardedState) {
    auto& view = Find<EventPanelAnimationView>("Simple/Progress");
    const EventPanelAnimationViewData start{.CurrentProgress = 4, .MaxProgress = 40, .Type = TlEventType::SunnyDays};
    view.SetState(start);
    Frames();
    EXPECT_EQ(Text("Simple/Progress/Value"), "4/40");

    // The badge hands its animation on to a bar of its event only.
    EventPanelAnimationViewData later = start;
    later.CurrentProgress = 20;
    view.SetState(later);
    Frames();
    // The gain over the state shown before: 20 - 4.
    EXPECT_EQ(Text("Simple/Increase"), "+16");
    // This signal belongs to another event and must be ignored; the one after it starts the count.
    Get<SignalBus>().Fire(AnimateSpinnerEventProgressSignal{{.Type = TlEventType::MusicNights, .From = 4, .To = 20}});
    Get<SignalBus>().Fire(
        AnimateSpinnerEventProgressSignal{{.Type = TlEventType::SunnyDays, .From = 4, .To = 20, .AnimDuration = 1}});
    Seconds(0.5f);
    // Halfway through the 1 s duration: 4 + 16 / 2 = 12.
    EXPECT_EQ(Text("Simple/Progress/Value"), "12/40");
    Seconds(0.6f);
    EXPECT_EQ(Text("Simple/Progress/Value"), "20/40");

    // Beyond the maximum the bar stops at the top, while the label counts all that was won.
    EventPanelAnimationViewData won = start;
    won.CurrentProgress = 52;
    // Makes the bar take its new value at once, with no progress signal needed.
    won.DontAnimate = true;
    view.SetState(won);
    Frames();
    EXPECT_EQ(Text("Simple/Progress/Value"), "40/40");
    EXPECT_FLOAT_EQ(Find<Image>("Simple/Progress/Fill").FillAmount(), 1);
    EXPECT_EQ(Text("Simple/Increase"), "+12");

    won.AnimationState = EventPanelAnimationState::Rewarded;
    view.SetState(won);
    Frames();
    won.FastAnimation = true; // a further state that is still Rewarded
    view.SetState(won);
    // Long enough for a second report to arrive, so the single entry shows that staying in
    // Rewarded does not report again.
    Seconds(3);
    EXPECT_THAT(Told, ElementsAre(EventPanelAnimationView::EventRewardDone));
}

TEST_F(EventPanelViewsTest, TheRewardsTakeTheLayoutOfTheirCount) {
    auto& view = Find<EventPanelRewardPanelView>("Simple/Rewards");
    const EventPanelCustomRewardViewData coins{.Type = CurrencyType::Coins, .Amount = "5k"};
    const EventPanelCustomRewardViewData lives{.Type = CurrencyType::Energy, .Amount = "5"};
    const EventPanelCustomRewardViewData crown{.Type = CurrencyType::VipExperience, .Amount = "20"};
    struct Case {
        std::vector<EventPanelCustomRewardViewData> Rewards;
        // Kept apart from the list, so a case can ask for a layout of one reward while the list is
        // empty.
        int Count;
        bool SmallIcon;
        std::string_view Shown;
    };
    // SmallIcon decides between the two layouts for three rewards. The rows run in order on one
    // view, and the last row relies on the first having filled the single reward.
    const Case cases[] = {
        {{coins}, 1, false, "Single"},
        {{coins, lives}, 2, false, "Duo"},
        {{coins, lives, crown}, 3, true, "ThreeSmall"},
        {{coins, lives, crown}, 3, false, "ThreeFull"},
        {{coins, lives, crown, coins}, 4, false, "Four"},
        {{}, 1, false, "Single"},
    };
    for (const Case& c : cases) {
        view.SetState({.Rewards = c.Rewards, .RewardCount = c.Count, .SmallIcon = c.SmallIcon, .TimeLeft = "01:00:00"});
        Frames();
        // Goes through all five layouts, so the ones that should be hidden are checked along with
        // the one that should show.
        for (std::string_view layout : {"Single", "Duo", "ThreeSmall", "ThreeFull", "Four"})
            EXPECT_EQ(Find(std::string("Simple/Rewards/") + std::string(layout)).IsActiveSelf(), layout == c.Shown)
                << layout << " for " << c.Count;
    }
    EXPECT_EQ(Text("Simple/Single/SingleReward/Amount"), "5k") << "an empty list leaves the reward that was there";
}

} // namespace
