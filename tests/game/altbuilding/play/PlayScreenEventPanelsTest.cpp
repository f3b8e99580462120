/*
 * Plays through the event panels of the play screen and the reward lists behind them. The screen
 * tests start their events with StartWith, open the main section with ShowPlayScreen and read the
 * State of the view that sits under a slot. Progress is written straight into the event's state,
 * and a signal or the reward controller then makes the game act on it. One fixture binds the event
 * switch to false to check that the slots stay empty, and the last test calls the reward
 * conversion directly, without a screen.
 */
#include "data/currency/PlayerCurrency.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventReward.h"
#include "events/festival/FestivalViews.h"
#include "events/panels/EventPanelRewards.h"
#include "events/panels/TieredEventPanelAnimationView.h"
#include "events/rewards/EventRewardController.h"
#include "game/spinner/views/SpinnerEventPanelViews.h"
#include "shell/events/EventSignals.h"
#include "tests/events/EventFixture.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

/// A first tier of 1,000 points, then one of 100, 200 and 300.
constexpr std::string_view TieredStages = R"({"Datas": [{"ID": 1, "Points": 400, "Joined": 1, "Coins": [2000000]},
    {"ID": 2, "Points": 600, "Coins": [3000000]}, {"ID": 3, "Points": 100, "Joined": 2, "Energy": 5},
    {"ID": 4, "Points": 200, "Coins": [8000000], "Energy": 10}, {"ID": 5, "Points": 300, "Chest": 3}]})";

class PlayScreenEventPanelsTest : public EventFixture {
protected:
    void ShowPlayScreen() {
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        Seconds(1);
    }
    // The result is null while the slot holds no such view, which the tests use to tell that a
    // panel has not been made.
    template <class TView>
    TView* Panel(std::string_view slot) {
        return Find(std::string("PlayScreen/") + std::string(slot)).GetComponentInChildren<TView>();
    }
    // Neither the panel nor its State is checked for null here, so a test has to assert first that
    // the tiered panel exists.
    const TieredEventPanelAnimationViewData& TieredBar() {
        return *Panel<TieredEventPanelAnimationView>("TieredEventSlot")->State;
    }
};

TEST_F(PlayScreenEventPanelsTest, PointsThatSpanTwoTiersPlayAsTwoSegments) {
    StartWith({Running(6, 1234, 7, TieredStages)});
    ShowPlayScreen();
    ASSERT_TRUE(Panel<SpinnerTieredEventPanelView>("TieredEventSlot"));
    EXPECT_TRUE(Panel<SpinnerTieredEventPanelView>("TieredEventSlot")->State.Active);
    EXPECT_FALSE(Panel<SpinnerSimpleEventPanelView>("SimpleEventSlot")) << "a panel is made when it first shows";

    const auto festival = State(TlEventType::SunnyDays);
    // Stages count from 0, so 1 puts the first stage's 400 points behind the player and the bar
    // starts at 400. Of the 700 new points, 600 finish the second stage at 1000, and the other 100
    // run on into the next tier, up to 1100.
    festival->Stage = 1;
    festival->Progress = 700;
    // TempProgress is the part that the bar has already played. At 0 all 700 points are still due,
    // and the end of the test expects it to have caught up with Progress.
    festival->TempProgress = 0;
    Get<SignalBus>().Fire(AnimateEventTieredProgressSignal{TlEventType::SunnyDays});
    const auto& segments = TieredBar().EventTierAnims;
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].AnimateFrom, 400);
    EXPECT_EQ(segments[0].AnimateTo, 1000);
    EXPECT_EQ(segments[0].Min, 0);
    EXPECT_EQ(segments[0].Max, 1000);
    EXPECT_EQ(segments[0].TiersReached, 1);
    // The first stage ends at 400 of the tier's 1000 points, the second at all of them.
    EXPECT_EQ(segments[0].Thresholds, (std::vector{.4f, 1.f}));
    EXPECT_EQ(segments[1].AnimateFrom, 1000) << "a later tier starts where it begins";
    EXPECT_EQ(segments[1].AnimateTo, 1100);
    // The second tier ends at 1600, and 1100 completes its first stage but not the tier.
    EXPECT_EQ(segments[1].TiersReached, 0);
    ASSERT_EQ(segments[1].RewardItems.size(), 3u);
    // The second tier's stages end at 100, 300 and 600 of its own points, so the first reward sits
    // at a sixth of the last one's place. Comparing the two leaves the bar's actual length out of
    // the test.
    EXPECT_FLOAT_EQ(segments[1].RewardItems[0].Position / segments[1].RewardItems[2].Position, 1.f / 6);

    // Once the bar has played the points, it shows them from then on.
    Seconds(6);
    EXPECT_EQ(festival->TempProgress, 700);
}

TEST_F(PlayScreenEventPanelsTest, ASimpleEventShowsItsStageAndItsRewards) {
    StartWith({Running(7, 700, 7, R"({"Datas": [{"ID": 1, "Points": 10, "Coins": [1000000], "Experience": 3},
        {"ID": 2, "Points": 20, "Energy": 5}]})")});
    State(TlEventType::MusicNights)->Progress = 6;
    ShowPlayScreen();
    ASSERT_TRUE(Panel<SpinnerSimpleEventPanelView>("SimpleEventSlot"));
    const auto& panel = Panel<SpinnerSimpleEventPanelView>("SimpleEventSlot")->State;
    ASSERT_TRUE(panel.Active);
    EXPECT_EQ(panel.SimpleEventData.CurrentProgress, 6);
    EXPECT_EQ(panel.SimpleEventData.MaxProgress, 10);
    EXPECT_TRUE(panel.SimpleVisuals.IsNormalFestival);
    // Coins and experience of the first stage; the energy belongs to the second and is not
    // counted.
    EXPECT_EQ(panel.SimpleRewardData.RewardCount, 2);
    EXPECT_TRUE(panel.SimpleRewardData.SmallIcon) << "experience takes the small icons";
    EXPECT_FALSE(Panel<SpinnerTieredEventPanelView>("TieredEventSlot"));
}

TEST_F(PlayScreenEventPanelsTest, TheFestivalsExtraRewardsThatTheScreenShowsArePaidWithTheirStage) {
    // Seven team tokens beside the first stage, for two hours from the extra's start.
    StartWith({Running(6, 1234), Running(62, 6200, 7, R"({"EventExtras": [{"EventType": 6, "Duration": 7200,
        "Rewards": [{"ID": 1, "Items": [{"Type": 39, "Amount": 7}]}]}]})")});
    ShowPlayScreen();
    const auto* extras = Panel<FestivalExtraRewardPanelView>("FestivalExtraRewardsSlot");
    ASSERT_TRUE(extras);
    ASSERT_EQ(extras->State.RewardCount, 1);
    // The extras come as an event of their own, whose EventType 6 ties them to the festival
    // started beside it. The item's Type 39 has to arrive as team tokens.
    EXPECT_EQ(extras->State.Rewards[0].Type, CurrencyType::TeamToken);
    EXPECT_FALSE(extras->State.Disabled);

    // Taken before the reward is shown, so that the check below measures what this one stage pays.
    const int64_t tokens = Balance(CurrencyType::TeamToken);
    State(TlEventType::SunnyDays)->Progress = 60;
    Get<EventRewardController>().ShowReward(TlEventType::SunnyDays);
    // Nothing is tapped once the window is open: the tokens are already on the balance and the
    // stage has already moved on by then.
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::EventReward); }, 2));
    EXPECT_EQ(Balance(CurrencyType::TeamToken), tokens + 7);
    EXPECT_EQ(State(TlEventType::SunnyDays)->Stage, 1);
    Seconds(0.2f);
    EXPECT_EQ(Panel<FestivalExtraRewardPanelView>("FestivalExtraRewardsSlot")->State.RewardCount, 0)
        << "the next stage has no extras";
}

// Reuses the screen helpers of its base with the event switch bound to false in the project
// container. The override is set in the constructor, ahead of the StartWith call in the test body.
class ShippedPlayScreenTest : public PlayScreenEventPanelsTest {
protected:
    ShippedPlayScreenTest() {
        Options.Overrides = [](Container& project) { project.BindInstance(std::make_shared<EventSwitch>(false)); };
    }
};

TEST_F(ShippedPlayScreenTest, ThePanelsStayHiddenWhileTimedEventsAreOff) {
    StartWith({Running(6, 1234, 7, TieredStages)});
    ShowPlayScreen();
    // Counting children is stricter than asking whether a panel is visible: a panel that was made
    // and then hidden would fail too.
    for (std::string_view slot : {"SimpleEventSlot", "TieredEventSlot", "FestivalExtraRewardsSlot"})
        EXPECT_EQ(Find(std::string("PlayScreen/") + std::string(slot)).ChildCount(), 0) << slot;
}

TEST(EventPanelRewardsTest, ToolboxesAreListedOnlyWhileTheBuildingEventRuns) {
    const EventReward reward{.Coins = 5000, .ToolboxRegular = 2, .Chest = ChestType::SILVER};
    const auto without = EventPanelRewards::ConvertRewards(reward, false);
    ASSERT_EQ(without.size(), 2u);
    // The chest follows the coins directly, as the toolbox is dropped and leaves no gap in the
    // list.
    EXPECT_EQ(without[1].Type, CurrencyType::ChestSilver);
    const auto with = EventPanelRewards::ConvertRewards(reward, true);
    ASSERT_EQ(with.size(), 3u);
    // Toolboxes go to the end of the list, so the entries before them keep their places whether or
    // not the building event runs.
    EXPECT_EQ(with[2].Type, CurrencyType::ToolBoxRegular);

    const std::vector<PlayerCurrency> list{{CurrencyType::ToolBoxRegular, 1}, {CurrencyType::Rolls, 3}};
    // The toolbox is dropped and the rolls remain, which makes them entry 0 of the stage list
    // below.
    EXPECT_EQ(EventPanelRewards::ConvertRewardsToViewData(list, false).size(), 1u);
    EXPECT_EQ(EventPanelRewards::ConvertStageList(list, false).at(0).Amount, "") << "rolls show no amount on a stage";
}

} // namespace
