/*
 * Starts an event service on a two-stage music event, lets EventPanelStates fill plain view data,
 * and compares the fields. The tests pass the same view data to several calls in a row, so they
 * check what a later call clears or leaves alone as well as what the first one writes. StartWith
 * comes first in each test, because the panels read the events that it sets running.
 */
#include "events/panels/EventPanelStates.h"
#include "data/Library.h"
#include "data/currency/PlayerCurrency.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventReward.h"
#include "tests/events/EventFixture.h"

namespace {

constexpr TlEventType Music = TlEventType::MusicNights;

/// A festival of two stages, whose add-on runs for two hours from its start.
constexpr std::string_view Stages = R"({"AddOn": [{"Delay": 0, "Duration": 7200}],
    "Datas": [{"ID": 1, "Points": 10, "Coins": [1000000], "Experience": 3}, {"ID": 2, "Points": 20, "Energy": 5}]})";

class EventPanelStatesTest : public EventFixture {
protected:
    // Takes the fixture's service and library as they are at the call, so the tests call it after
    // StartWith.
    EventPanelStates Panels() { return {Service(), Get<Library>()}; }
};

TEST_F(EventPanelStatesTest, OnlyARunningEventOfAKindThatThePanelShowsFillsIt) {
    StartWith({Running(7, 700, 7, Stages)});
    const EventPanelStates panels = Panels();
    // Excluded is static and judges the kind alone, with no regard to what runs. Its second
    // argument turns the answer round for TravelMaster: let through with false, shut out with
    // true.
    for (const TlEventType type : {TlEventType::Build, TlEventType::TeamChest})
        EXPECT_TRUE(EventPanelStates::Excluded(type, false)) << ToString(type);
    EXPECT_FALSE(EventPanelStates::Excluded(TlEventType::TravelMaster, false));
    EXPECT_TRUE(EventPanelStates::Excluded(TlEventType::TravelMaster, true));
    EXPECT_TRUE(EventPanelStates::Excluded(TlEventType::TieredTravel1, true));
    EXPECT_FALSE(panels.Shows(std::nullopt, false));
    EXPECT_TRUE(panels.Shows(Music, false));
    EXPECT_FALSE(panels.Shows(Music, true)) << "an untiered event is not the tiered panel's";
    EXPECT_FALSE(panels.Shows(TlEventType::SunnyDays, false)) << "an event that does not run";

    // Written straight into the running event's state, so UpdateSimple has to read it when called:
    // 6 of the first stage's 10 points.
    State(Music)->Progress = 6;
    SpinnerSimpleEventPanelViewData panel;
    panels.UpdateSimple(panel, Music, {});
    ASSERT_TRUE(panel.Active);
    EXPECT_EQ(panel.SimpleEventData.CurrentProgress, 6);
    EXPECT_EQ(panel.SimpleEventData.MaxProgress, 10);
    EXPECT_EQ(panel.SimpleVisuals, EventPanelVisualViewData(10, Music, true));
    // Two, because the first stage pays coins and experience.
    EXPECT_EQ(panel.SimpleRewardData.RewardCount, 2);
    EXPECT_TRUE(panel.SimpleRewardData.SmallIcon) << "experience takes the small icons";
    State(Music)->Progress = -3;
    panels.UpdateSimple(panel, Music, {});
    EXPECT_EQ(panel.SimpleEventData.CurrentProgress, 0);
    // The panel is still active from the calls above, so this shows that having no event switches
    // it off.
    panels.UpdateSimple(panel, std::nullopt, {});
    EXPECT_FALSE(panel.Active);

    SpinnerTieredEventPanelViewData tiered;
    panels.UpdateTiered(tiered, Music);
    EXPECT_FALSE(tiered.Active);
    TieredEventPanelAnimationViewData bar;
    EXPECT_FALSE(panels.BuildTieredBar(bar, Music, 100, true));
    EXPECT_EQ(bar.Index, 0) << "a bar that its panel does not show is left as it was";
}

TEST_F(EventPanelStatesTest, TheAddOnShowsWithItsTimeAndItsInfoOnlyWhereTheHostAsks) {
    StartWith({Running(7, 700, 7, Stages)});
    // The add-on must be both parsed and inside its time. With a delay of 0 it is open from the
    // event's start, otherwise the checks below would have nothing to show.
    ASSERT_TRUE(Service().GetAdditionalDataTyped<EventAddOnData>(Music));
    ASSERT_TRUE(Service().CheckIfAddOnActive(Music));
    const EventPanelStates panels = Panels();
    SpinnerSimpleEventPanelViewData panel;

    // One add-on reward goes to the single slot, while the three of `several` further down go to
    // the list.
    const EventReward single{.Coins = 5000, .AddOnRewards = {PlayerCurrency::TeamToken(7)}};
    panels.SetRewards(panel, Music, single, false);
    // A reference into the panel, so the checks below see what each later SetRewards writes.
    const EventPanelRewardPanelViewData& rewards = panel.SimpleRewardData;
    EXPECT_FALSE(rewards.SingleAddOnRewardData.Disabled);
    EXPECT_EQ(rewards.SingleAddOnRewardData.Type, CurrencyType::TeamToken);
    EXPECT_FALSE(rewards.TimeLeft.empty());
    EXPECT_TRUE(panel.AddOnInfoData.Disabled);
    // The rewards are those of the call before and only the last argument differs, so the info
    // must be filled in even when the rows stay the same.
    panels.SetRewards(panel, Music, single, true);
    EXPECT_FALSE(panel.AddOnInfoData.Disabled);
    EXPECT_EQ(panel.AddOnInfoData.RewardData, std::vector{rewards.SingleAddOnRewardData});

    // A stage that pays more than one currency lists each of its add-on's.
    const EventReward several{
        .Coins = 5000,
        .Energy = 3,
        .AddOnRewards = {PlayerCurrency::Coins(1'500'000), PlayerCurrency::TeamToken(7), {CurrencyType::ChestGold, 1}}};
    panels.SetRewards(panel, Music, several, true);
    // The single slot was filled by the calls above and has to be switched off when the list takes
    // over, or both would show.
    EXPECT_TRUE(rewards.SingleAddOnRewardData.Disabled);
    ASSERT_EQ(rewards.MultiAddOnRewardData.size(), 3u);
    EXPECT_EQ(rewards.MultiAddOnRewardData[2].Amount, "") << "a chest shows no amount";
    EXPECT_EQ(panel.AddOnInfoData.RewardData, rewards.MultiAddOnRewardData);

    // Rows that are shown already are not replaced.
    panel.SimpleRewardData.RewardCount = 9;
    // The planted 9 survives only because the rewards equal those of the last call.
    panels.SetRewards(panel, Music, several, true);
    EXPECT_EQ(rewards.RewardCount, 9);
}

TEST_F(EventPanelStatesTest, AListTakesTheSmallIconsOnlyWhileItPaysExperience) {
    StartWith({Running(7, 700, 7, Stages)});
    const EventPanelStates panels = Panels();
    SpinnerSimpleEventPanelViewData panel;
    // This overload is given currencies and no event.
    panels.SetRewards(panel, {{CurrencyType::VipExperience, 3}, PlayerCurrency::TeamToken(2)});
    EXPECT_TRUE(panel.SimpleRewardData.SmallIcon);
    EXPECT_EQ(panel.SimpleRewardData.RewardCount, 2);
    // The flag is on from the call above, so it must be cleared as well as set.
    panels.SetRewards(panel, {PlayerCurrency::TeamToken(2)});
    EXPECT_FALSE(panel.SimpleRewardData.SmallIcon);
    // Without an event there is no add-on to tell about, although the one of the running event is
    // open.
    EXPECT_TRUE(panel.AddOnInfoData.Disabled);
}

} // namespace
