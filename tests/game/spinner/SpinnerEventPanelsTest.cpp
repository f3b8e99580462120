/*
 * Tests the simple and tiered event panel views and the grid of tier rewards, from the view data
 * that goes in to what the objects then show. The panel half puts recording parts where a panel
 * expects its own, sets states on the view and compares what each part was handed. The grid half
 * sets one state for each entry through the group, lets frames run, and reads positions, active
 * flags and labels. It then fires a signal to see which entry swells.
 */
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "events/panels/EventPanelSignals.h"
#include "game/spinner/views/SpinnerEventPanelViews.h"
#include "tests/support/GameTest.h"
#include "ui/events/UIEventDispatcher.h"

namespace {

/// Stands in for a part of a panel, and keeps what it was given.
template <class T>
struct PanelPart : Component, ISetState<T> {
    // Appends instead of overwriting, so a test sees how often a part was reached as well as what
    // it got; an empty list means it was not called at all.
    void SetState(const T& state) override { Given.push_back(state); }
    std::vector<T> Given;
};

// Each part is a class of its own, so that the markup can name it and Find can ask for it by type,
// while the base fixes which view data it accepts.
struct VisualsPart : PanelPart<EventPanelVisualViewData> {};
struct ProgressPart : PanelPart<EventPanelAnimationViewData> {};
struct RewardsPart : PanelPart<EventPanelRewardPanelViewData> {};
struct AddOnPart : PanelPart<EventPanelAddOnInfoViewData> {};
// The state is a shared pointer, so comparing what was given checks that it is the same object,
// not merely one with equal contents.
struct TieredPart : PanelPart<std::shared_ptr<TieredEventPanelAnimationViewData>> {};

// The smallest window an entry can be set up with: it owns the dispatcher it hands out, so the
// reference is good for as long as the host lives.
struct PanelHost : Component, IUIWindow {
    UIEventDispatcher& EventDispatcher() override { return Dispatcher; }
    UIEventDispatcher Dispatcher;
};

// The registered names are what the markup in the tests uses to create these components.
REGISTER_COMPONENT(VisualsPart);
REGISTER_COMPONENT(ProgressPart);
REGISTER_COMPONENT(RewardsPart);
REGISTER_COMPONENT(AddOnPart);
REGISTER_COMPONENT(TieredPart);
REGISTER_COMPONENT(PanelHost);

using SpinnerEventPanelsTest = GameTest;

TEST_F(SpinnerEventPanelsTest, APanelHandsOnItsPartsOnlyWhileActive) {
    Build(R"(<Object>
               <Object id="Simple" view="SpinnerSimpleEventPanelView">
                 <Object id="Panel">
                   <VisualsPart id="Visuals"/><ProgressPart id="Progress"/>
                   <RewardsPart id="Rewards"/><AddOnPart id="AddOnInfo"/>
                 </Object>
               </Object>
               <Object id="Tiered" view="SpinnerTieredEventPanelView">
                 <Object id="Panel"><VisualsPart id="Visuals"/><TieredPart id="Progress"/></Object>
               </Object>
             </Object>)");
    auto& simple = Find<SpinnerSimpleEventPanelView>("Simple");
    // Had this inactive state been handed on, its progress of 4 would be the first thing recorded,
    // and the one-element comparisons further down would fail too.
    simple.SetState({.Active = false, .SimpleEventData{.CurrentProgress = 4}});
    EXPECT_FALSE(Find("Simple/Panel").IsActiveSelf());
    EXPECT_TRUE(Find<ProgressPart>("Simple/Progress").Given.empty());

    const SpinnerSimpleEventPanelViewData active{
        .Active = true,
        .SimpleVisuals{40, TlEventType::SunnyDays, true},
        .SimpleEventData{.CurrentProgress = 12, .MaxProgress = 40, .Type = TlEventType::SunnyDays},
        .SimpleRewardData{.RewardCount = 1, .TimeLeft = "2h"},
        .AddOnInfoData{.TimeLeft = "1h"},
    };
    simple.SetState(active);
    EXPECT_TRUE(Find("Simple/Panel").IsActiveSelf());
    // Comparing with a vector of one element checks the value and the number of calls together:
    // the active state reached each part once.
    EXPECT_EQ(Find<VisualsPart>("Simple/Visuals").Given, std::vector{active.SimpleVisuals});
    EXPECT_EQ(Find<ProgressPart>("Simple/Progress").Given, std::vector{active.SimpleEventData});
    EXPECT_EQ(Find<RewardsPart>("Simple/Rewards").Given, std::vector{active.SimpleRewardData});
    EXPECT_EQ(Find<AddOnPart>("Simple/AddOnInfo").Given, std::vector{active.AddOnInfoData});
    EXPECT_EQ(simple.State, active);

    auto& tiered = Find<SpinnerTieredEventPanelView>("Tiered");
    // One bar serves both states, so the single entry expected below can only come from the active
    // one, although the inactive state carried a bar as well.
    const auto bar = std::make_shared<TieredEventPanelAnimationViewData>();
    tiered.SetState({.Active = false, .TieredEventData = bar});
    EXPECT_FALSE(Find("Tiered/Panel").IsActiveSelf());
    tiered.SetState({.Active = true, .TieredVisuals{TlEventType::TieredTravel1, false}, .TieredEventData = bar});
    EXPECT_TRUE(Find("Tiered/Panel").IsActiveSelf());
    EXPECT_EQ(Find<TieredPart>("Tiered/Progress").Given, std::vector{bar});
    EXPECT_EQ(Find<VisualsPart>("Tiered/Visuals").Given.at(0).Type, TlEventType::TieredTravel1);
}

// Builds a group with two entries and sets each up with the host window before a test gives the
// group its first state.
class GridRewardEntryTest : public GameTest {
protected:
    GridRewardEntryTest() {
        Build(R"(<PanelHost id="Host"><Row id="Grid" with="SpinnerGridRewardGroup">
                   <TierRewardEntry id="First"/><TierRewardEntry id="Second"/>
                 </Row></PanelHost>)");
        for (auto* entry : Find("Grid").GetComponentsInChildren<SpinnerGridRewardEntry>())
            entry->SetUp(Find<PanelHost>("Host"));
    }

    static SpinnerGridRewardEntryViewData Tier(int index, std::vector<EventPanelCustomRewardViewData> rewards) {
        // Counted before the list is moved into the result, where its size would no longer be
        // reliable. An index of 2 gives a position of 400, and an empty list gives a count of 0
        // and HasRewards false.
        const int count = static_cast<int>(rewards.size());
        return {.Index = index, .Data{std::move(rewards), count}, .Position = 200.f * index, .HasRewards = count > 0};
    }

    float PopScale(std::string_view entry) { return Find(std::string(entry) + "/Pop").Scale().X; }
};

TEST_F(GridRewardEntryTest, EntriesStandAlongTheBarAndDropTheirPanelOnceReached) {
    auto coins = Tier(1, {{.Type = CurrencyType::Coins, .Amount = "1,500", .Count = 1500}});
    auto pair =
        Tier(2, {{.Type = CurrencyType::Coins, .Amount = "300"}, {.Type = CurrencyType::Energy, .Amount = "2"}});
    // Only the second tier is reached, so only its panel goes. Its two rewards still select the
    // Duo layout, as the first tier's one reward selects Single.
    pair.Reached = true;
    Find<SpinnerGridRewardGroup>("Grid").SetState({coins, pair});
    Frames();
    EXPECT_FLOAT_EQ(Find("First/Anchor").AnchoredPosition().X, 200);
    EXPECT_FLOAT_EQ(Find("Second/Anchor").AnchoredPosition().X, 400);
    EXPECT_TRUE(Find("First/Panel").IsActiveSelf());
    EXPECT_FALSE(Find("Second/Panel").IsActiveSelf());
    EXPECT_TRUE(Find("First/Single").IsActiveSelf());
    EXPECT_FALSE(Find("First/Duo").IsActiveSelf());
    // The label shows the ready-made Amount text as it came, not the number in Count.
    EXPECT_EQ(Find<Label>("First/SingleReward/Amount").Text(), "1,500");
    EXPECT_TRUE(Find("Second/Duo").IsActiveSelf());
    EXPECT_FALSE(Find("Second/Single").IsActiveSelf());

    // A single layout without a reward shows its place, and nothing in it.
    Find<SpinnerGridRewardGroup>("Grid").SetState({Tier(1, {}), pair});
    auto& empty = Find<SpinnerGridRewardEntry>("First");
    // Set on the entry itself, past the group, because Tier takes the count from the list and
    // cannot build a count of one with no reward behind it.
    empty.SetState({.Index = 1, .Data{{}, 1}});
    EXPECT_TRUE(Find("First/Single").IsActiveSelf());
}

TEST_F(GridRewardEntryTest, OnlyAnEntryWithRewardsAnswersItsThreshold) {
    Find<SpinnerGridRewardGroup>("Grid").SetState(
        {Tier(0, {{.Type = CurrencyType::Coins, .Amount = "50"}}), Tier(1, {})});
    Frames();
    // The signal carries the index of a tier. Index 1 belongs to the second entry, which has no
    // rewards and stays still, while the first ignores it because its index is 0.
    Get<SignalBus>().Fire(AnimateSpinnerTierRewardSignal{1});
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(PopScale("First"), 1);
    EXPECT_FLOAT_EQ(PopScale("Second"), 1) << "no rewards, no swell";

    Get<SignalBus>().Fire(AnimateSpinnerTierRewardSignal{0});
    Seconds(0.1f);
    // The swell is caught midway, 0.1 s after the signal, when the scale is past 1.05; half a
    // second later it is back within 0.01 of 1.
    EXPECT_GT(PopScale("First"), 1.05f);
    Seconds(0.5f);
    EXPECT_NEAR(PopScale("First"), 1, 0.01f) << "it swings back";
}

} // namespace
