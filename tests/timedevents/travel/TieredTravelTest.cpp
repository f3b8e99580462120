/*
 * Checks the tiered travel event from the arithmetic of its bar up to its window, and the default
 * tables of the travel events. Position turns a progress into a share of the bar,
 * SetTierThresholds gives the marks on it, and TiersReached reports a mark newly passed. The
 * window test starts an event with four tiers, opens the window and listens on its dispatcher
 * while the bar runs. The listeners have to be in place before those seconds pass, or they would
 * miss the tiers.
 */
#include "events/core/EventState.h"
#include "events/other/TravelEventData.h"
#include "events/travel/TieredTravelBar.h"
#include "events/travel/TieredTravelEventController.h"
#include "tests/events/EventFixture.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr TlEventType Tiered = TlEventType::TieredTravel1;

/// Four tiers of goals 10, 20, 30 and 40: cumulative 10, 30, 60 and 100.
std::string FourTiers() {
    // Each tier has two rewards, of which the window shows just the coins.
    std::string tiers = R"({"Rewards": [)";
    for (int id = 1; id <= 4; ++id)
        tiers += Format(
            R"({}{{"ID": {}, "Goal": {}, "Items": [{{"Type": 1, "Amount": 100000}}, {{"Type": 31, "Amount": 1}}]}})",
            id > 1 ? "," : "", id, id * 10);
    return tiers + "]}";
}

class TieredTravelTest : public EventFixture {};

TEST_F(TieredTravelTest, TheBarRunsBetweenTheMarksOfTheTiersAroundTheProgress) {
    // Cumulative goals with the highest tier first, the same order in which the window lists its
    // tiers.
    const std::vector<int> goals{100, 60, 30, 10};
    struct Case {
        int Progress;
        float Position;
    };
    // Progress 5 is half of the first goal of 10, so the bar stands at half of the first mark,
    // 0.0675. Progress 35 is 5 into the 30 between goals 30 and 60, so it adds a sixth of the 0.29
    // between the marks 0.42 and 0.71, which gives about 0.468.
    for (const Case& test :
         {Case{0, 0}, Case{5, 0.135f * 5 / 10}, Case{30, 0.42f}, Case{35, 0.42f + 0.29f * 5 / 30}, Case{100, 1}})
        EXPECT_FLOAT_EQ(TieredTravelBar::Position(goals, test.Progress), test.Position) << test.Progress;
    // A segment whose bounds coincide shows an empty bar rather than dividing by nothing.
    EXPECT_EQ(TieredTravelBar::Position({}, 12), 0);
    EXPECT_EQ(TieredTravelBar::Position({0, 0}, 0), 0);

    // The marks are fixed places on the bar for four tiers; a fifth tier gets 0.
    EXPECT_THAT(TieredTravelBar::SetTierThresholds(5), ElementsAre(0.135f, 0.42f, 0.71f, 1.0f, 0.0f));
    // Carries the count from call to call. A bar at 0.2 is past the mark 0.135 and reports tier 1,
    // at 0.5 it is past 0.42 and reports only tier 2, and a second call at 0.5 has nothing new.
    int reached = 0;
    EXPECT_THAT(TieredTravelBar::TiersReached(0.2f, TieredTravelBar::SetTierThresholds(4), reached), ElementsAre(1));
    EXPECT_THAT(TieredTravelBar::TiersReached(0.5f, TieredTravelBar::SetTierThresholds(4), reached), ElementsAre(2));
    EXPECT_TRUE(TieredTravelBar::TiersReached(0.5f, TieredTravelBar::SetTierThresholds(4), reached).empty());
}

TEST_F(TieredTravelTest, TheWindowReachesTheTiersBelowTheProgressInTurn) {
    StartWith({Running(56, 5600, 7, FourTiers())});
    ASSERT_TRUE(Service().IsEventActive(Tiered));
    // 35 is past the cumulative goals 10 and 30 but short of 60, so tiers 1 and 2 are complete.
    State(Tiered)->Progress = 35;
    Get<UiOrchestrator>().Open(UiBlueprintType::TieredTravelEvent, Tiered);
    auto& controller = Get<TieredTravelEventController>();
    ASSERT_TRUE(RunUntil([&] { return controller.IsOpen(); }));

    std::vector<int> reached;
    std::vector<int> done;
    EventDispatcherExtensions::Subscribe<int>(controller.GetWindow()->EventDispatcher(), this, "TIER_REACHED",
                                              [&](const int& count) { reached.push_back(count); });
    EventDispatcherExtensions::Subscribe<int>(controller.GetWindow()->EventDispatcher(), this, "PROGRESS_ANIM_DONE",
                                              [&](const int& count) { done.push_back(count); });
    // Long enough for the bar to finish: one event for each tier in rising order, then a single
    // one with the final count.
    Seconds(5);
    EXPECT_THAT(reached, ElementsAre(1, 2));
    EXPECT_THAT(done, ElementsAre(2));

    const TieredTravelVisualViewData& bar = controller.State().EventData;
    EXPECT_FLOAT_EQ(bar.AllTierProgress, 0.42f + 0.29f * 5 / 30);
    EXPECT_EQ(bar.TotalAmount, 35);
    std::vector<int> tiers;
    std::vector<bool> completed;
    for (const auto& tier : bar.Tiers) {
        tiers.push_back(tier->Tier);
        completed.push_back(tier->Completed);
    }
    // The highest tier comes first, so back() below is tier 1.
    EXPECT_THAT(tiers, ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(completed, ElementsAre(false, false, true, true));
    // Coins show; a currency that the window has no picture for is left out.
    ASSERT_EQ(bar.Tiers.back()->Rewards.size(), 1u);
    EXPECT_EQ(bar.Tiers.back()->Rewards.front().Icon.Target, CurrencyType::Coins);
    EXPECT_FALSE(bar.Tiers.back()->Rewards.front().Value.empty());
}

TEST_F(TieredTravelTest, TheDefaultTablesHaveTheirRows) {
    Start();
    const auto travel = Service().GetTravelEventDefaultData(1);
    ASSERT_TRUE(travel);
    EXPECT_EQ(travel->Goal, 10);
    EXPECT_FALSE(travel->Rewards.empty());
    EXPECT_EQ(Service().GetTravelEventDefaultData(99)->Chapter, 8) << "the last row for a later chapter";
    // The default tiers are found by the ids they are written with.
    const auto tier = Service().GetTieredTravelEventDefaultData(2);
    ASSERT_TRUE(tier);
    // The argument runs one behind the written ID: asking for 2 gives the row with ID 3.
    EXPECT_EQ(tier->ID, 3);
    EXPECT_EQ(tier->Goal, 30);
}

} // namespace
