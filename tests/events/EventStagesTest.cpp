/*
 * Checks how travel, tiered and board game events count stages: where goals come from, which stage
 * is the last, and how gains turn into rewards. Most tests start the game with a record whose JSON
 * sets the rows, put Progress or Stage on the live state or add gains with SegmentedProgressEvent,
 * and then ask the service. TryMultipleVillageDoneRewards passes the stages and fills the reward
 * list, and CollectRewards pays such a list out. Stages due at a start take another way: they wait
 * in FailedEventRewards and are passed when collected.
 */
#include "data/GameStats.h"
#include "data/profile/UnclaimedChestCache.h"
#include "economy/IChapterProgress.h"
#include "events/core/EventSettings.h"
#include "tests/events/EventFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr TlEventType Travel = TlEventType::TravelMaster;
constexpr TlEventType Tiered = TlEventType::TieredTravel1;

/// Ten tasks a stage, each paying coins and a bronze chest.
std::string TravelRows(int maxTier, bool incrementing = false) {
    // Doubled braces are literal ones for Format, which fills in just MaxTier and
    // IncrementingGoals. A Count of 500000 comes out as 500 coins in a reward.
    return Format(R"({{"Datas": [{{"Chapter": 1, "Goal": 10, "MaxTier": {}, "IncrementingGoals": {},
        "Rewards": [{{"Type": 1, "Count": 500000}}, {{"Type": 18, "Count": 1}}]}}]}})",
                  maxTier, incrementing);
}

class EventStagesTest : public EventFixture {
protected:
    // Gives 0 when no chapter is unlocked, which matches no row made by TravelRows.
    int Chapter() { return Get<IChapterProgress>().GetLatestUnlockedChapterId().value_or(0); }
};

TEST_F(EventStagesTest, TravelGoalsComeFromTheirRowsAndTheLastStageEndsThem) {
    StartWith({Running(3, 300, 7, TravelRows(4, true)), Running(12, 1200)});
    // The rows are written for chapter 1, so the goals checked below depend on this.
    ASSERT_EQ(Chapter(), 1);
    // The side panel's badge has read the first stage's goal; an advance would forget it, as this does.
    State(Travel)->Stage = 3;
    State(Travel)->MaxProgress = 0;
    // With incrementing goals each stage asks one more than the last: 10 + 3 = 13 at stage 3.
    EXPECT_EQ(Service().GetMaxProgress(Travel), 13);
    EXPECT_FALSE(Service().CheckIfReachedMaxStage(Travel, 3));
    EXPECT_TRUE(Service().CheckIfReachedMaxStage(Travel, 4));
    // A travel event without rows asks for 10.
    EXPECT_EQ(Service().GetRequiredAmount(TlEventType::FunTraveler, 0), std::pair(10, true));
    EXPECT_EQ(Service().GetRequiredAmount(TlEventType::Puzzle, 0), std::pair(1, false));

    // Stages count from 0, so with a MaxTier of 4 the last is stage 3, and standing at 4 means
    // finished. The event is then inactive although days of its time remain.
    State(Travel)->Stage = 4;
    EXPECT_FALSE(Service().IsEventActive(Travel)) << "a finished event is never active";
}

TEST_F(EventStagesTest, TravelGainsAreReplayedAndEveryStageIsPaidUpToTheLast) {
    StartWith({Running(3, 300, 7, TravelRows(2))});
    // The gains 4 and 9 cross the goal of 10 on the second one, leaving 13 - 10 = 3 points in
    // stage 1. The replay empties the list, so the same gains cannot count twice.
    Service().SegmentedProgressEvent(Travel, {4, 9});
    EXPECT_EQ(State(Travel)->Progress, 13);
    std::vector<EventReward> rewards;
    ASSERT_TRUE(Service().TryMultipleVillageDoneRewards(Travel, rewards));
    EXPECT_EQ(State(Travel)->Stage, 1);
    EXPECT_EQ(State(Travel)->Progress, 3);
    EXPECT_TRUE(State(Travel)->SegmentedProgress.empty());

    // Three stages' worth past the last stage but one: only one more is paid, with its chest.
    Service().SegmentedProgressEvent(Travel, {10, 10, 10});
    // Emptied so that the size checked below counts the second call's rewards alone.
    rewards.clear();
    ASSERT_TRUE(Service().TryMultipleVillageDoneRewards(Travel, rewards));
    EXPECT_EQ(State(Travel)->Stage, 2);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Coins, 500);
    EXPECT_EQ(rewards[0].Chest, ChestType::BRONZE);
    EXPECT_TRUE(rewards[0].ExtraRewards.empty());
}

TEST_F(EventStagesTest, OneTravelGainWorthSeveralStagesStopsPayingAtTheLastStage) {
    StartWith({Running(3, 300, 7, TravelRows(2))});
    State(Travel)->Stage = 1;
    // A single gain of 30 would fill three stages of 10, but from stage 1 just one is left before
    // MaxTier 2. The cap must therefore hold inside one gain as well as between gains.
    Service().SegmentedProgressEvent(Travel, {30});
    std::vector<EventReward> rewards;
    ASSERT_TRUE(Service().TryMultipleVillageDoneRewards(Travel, rewards));
    EXPECT_EQ(State(Travel)->Stage, 2);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Coins, 500);
    // Stage names the stage that was paid, 1, and not the one the state has moved on to.
    EXPECT_EQ(rewards[0].Stage, 1);
    EXPECT_EQ(rewards[0].StageCount, 1);
    EXPECT_TRUE(rewards[0].ExtraRewards.empty()) << "one chest, one stage";
}

TEST_F(EventStagesTest, ASumOfTravelStagesPaysEveryChest) {
    StartWith({Running(3, 300, 7, TravelRows(0))});
    Service().SegmentedProgressEvent(Travel, {10, 10});
    std::vector<EventReward> rewards;
    ASSERT_TRUE(Service().TryMultipleVillageDoneRewards(Travel, rewards));
    ASSERT_EQ(rewards.size(), 1u);
    // Both stages are merged into one reward: 2 × 500 coins. Chest has room for a single chest, so
    // the second stage's goes to ExtraRewards, or it would be lost.
    EXPECT_EQ(rewards[0].Coins, 1000);
    EXPECT_EQ(rewards[0].Chest, ChestType::BRONZE);
    EXPECT_THAT(rewards[0].ExtraRewards, ElementsAre(PlayerCurrency::BronzeChest(1)));
    EXPECT_EQ(rewards[0].StageCount, 2);

    const int64_t coins = Balance(CurrencyType::Coins);
    const auto chests = Get<Library>().Get<UnclaimedChestCache>();
    const size_t before = chests->Chests.size();
    Service().CollectRewards(rewards);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 1000);
    // Collecting adds both chests to the cache, the one in Chest and the one in ExtraRewards.
    EXPECT_EQ(chests->Chests.size(), before + 2);
}

TEST_F(EventStagesTest, ATravelStageDueAtTheStartPaysItsRowsAndPassesOnlyWhenPaid) {
    Send({Running(3, 300, 7, TravelRows(0))});
    Start();
    // Due for two stages of 10 with 5 points over. Unlike the merged reward above, a start lists
    // one reward per stage.
    State(Travel)->Progress = 25;
    Restart();
    ASSERT_EQ(Service().FailedEventRewards.size(), 2u);
    EXPECT_EQ(Service().FailedEventRewards[0].Coins, 500);
    EXPECT_EQ(Service().FailedEventRewards[1].Stage, 1);
    EXPECT_EQ(State(Travel)->Stage, 0);
    // The braces copy the entry into a list of its own, so the service can drop it from
    // FailedEventRewards while paying it. One paid reward passes one stage: 25 - 10 = 15.
    Service().CollectRewards({Service().FailedEventRewards[0]});
    EXPECT_EQ(State(Travel)->Stage, 1);
    EXPECT_EQ(State(Travel)->Progress, 15);
    EXPECT_EQ(Service().FailedEventRewards.size(), 1u);
}

TEST_F(EventStagesTest, ATieredTravelEventRunsForItsOwnDurationAndPagesItsTiers) {
    std::string tiers = R"({"Duration": 3600, "Rewards": [)";
    for (int id = 1; id <= 10; ++id)
        tiers +=
            Format(R"({}{{"ID": {}, "Goal": 5, "Items": [{{"Type": 1, "Amount": 100000}}]}})", id > 1 ? "," : "", id);
    // The record runs for seven days but its data sets a Duration of 3600 seconds, and the shorter
    // time is what ends the event.
    StartWith({Running(56, 5600, 7, tiers + "]}")});
    ASSERT_TRUE(Service().IsEventActive(Tiered));
    EXPECT_EQ(State(Tiered)->ActivatedEndsIn, State(Tiered)->StartTime + TimeSpan::FromHours(1));
    // Three tiers with a goal of 5 each.
    EXPECT_EQ(Service().GetTieredTravelTotalAmount(Tiered, 3), 15);

    std::vector<TieredRewardData> page;
    ASSERT_TRUE(Service().GetTieredTravelCurrentTiers(Tiered, 9, page, 4));
    std::vector<int> ids;
    for (const auto& tier : page)
        ids.push_back(tier.ID);
    // The page starts at tier 9 and goes forward, where only 10 is left, then fills its four
    // places backwards with 8 and 7. The ids are therefore not in ascending order.
    EXPECT_THAT(ids, ElementsAre(9, 10, 8, 7));

    Device().Clock().Advance(TimeSpan::FromHours(1));
    Seconds(0.1f);
    EXPECT_FALSE(Service().IsEventActive(Tiered));
    EXPECT_FALSE(State(Tiered));
}

TEST_F(EventStagesTest, JoinedStagesFormTiers) {
    StartWith({Running(6, 600, 7, R"({"Datas": [{"ID": 1, "Points": 10, "Joined": 2}, {"ID": 2, "Points": 10},
        {"ID": 3, "Points": 10}, {"ID": 4, "Points": 10}, {"ID": 5, "Points": 10, "Joined": 1}, {"ID": 6, "Points": 10}]})")});
    constexpr auto festival = TlEventType::SunnyDays;
    std::vector<int> stages;
    Service().GetEventTierStages(festival, 0, stages);
    // Joined 2 on the first row ties the next two to it, giving stages 0 to 2. Stage 3 has no join
    // and is a tier by itself; stages 4 and 5 form the third.
    EXPECT_THAT(stages, ElementsAre(0, 1, 2));
    EXPECT_EQ(Service().GetEventProgressTier(festival, 3), 1);
    EXPECT_EQ(Service().GetEventProgressTier(festival, 4), 2);
    // Stages 0 to 3 at 10 points each come before the tier that begins at stage 4.
    EXPECT_EQ(Service().GetEventTierTotalProgress(festival, 4), 40);

    // Tiered progress claims every stage it has reached.
    State(festival)->Progress = 25;
    EXPECT_TRUE(Service().CheckIfReachedMultiple(festival, 2));
}

TEST_F(EventStagesTest, TheBoardGamesAddOnEventsIgnoreUnlocksAndStages) {
    StartWith({Running(60, 6000), Running(55, 5500)});
    Get<Library>().Get<GameStats>()->TotalSpins = 0;
    EXPECT_TRUE(Service().IsEventActive(TlEventType::BoardGameGiftEvent));
    // The board game itself wants its stars.
    EXPECT_FALSE(Service().IsEventActive(TlEventType::BoardGame));
    // Nothing but this balance changes between the two checks, so the tickets are what opens the
    // board game, even at 0 spins.
    Give(CurrencyType::Tickets, 30);
    EXPECT_TRUE(Service().IsEventActive(TlEventType::BoardGame));
}

TEST_F(EventStagesTest, AnEventWithoutEndStaysValidUnlessItNeverHadOne) {
    StartWith({Running(6, 600, 1)});
    auto& settings = Get<EventSettings>();
    for (EventDescription& description : settings.Descriptions) {
        if (description.Type == TlEventType::SunnyDays)
            description.Info.InfiniteTime = true;
    }
    // The loop edits the descriptions in place; parsing them again makes the service work with the
    // change.
    settings.ParseDescriptions();
    // Two days is well past the one day the record gave, so the state stays valid only through
    // InfiniteTime.
    Device().Clock().Advance(TimeSpan::FromDays(2));
    Seconds(0.1f);
    EXPECT_TRUE(Service().IsEventStillValid(*State(TlEventType::SunnyDays)));
    // MinValue marks a state that was never given an end, and not even InfiniteTime makes that
    // valid.
    State(TlEventType::SunnyDays)->EndsIn = DateTime::MinValue();
    EXPECT_FALSE(Service().IsEventStillValid(*State(TlEventType::SunnyDays)));
}

} // namespace
