/*
 * Feeds the event service records as the server would send them and checks what it does with them
 * under two fixtures: one passes false to EventFixture, where timed events keep a state without
 * running, and the other takes the default, where they start, progress and end. A test hands
 * records to Send or StartWith, reads or edits the live EventState through State(type), moves time
 * on with Away, Seconds or Restart, and looks again. Those edits need a started game, because the
 * states come from the records taken in at the start. Balances are compared with values read
 * beforehand, telemetry and requests with what was recorded.
 */
#include "data/GameStats.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventAddOns.h"
#include "events/core/EventConfigService.h"
#include "events/core/EventData.h"
#include "shell/events/EventSignals.h"
#include "tests/events/EventFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Records name this type by the number 6: after Running(6, 600) the festival's state has
// Identifier 600.
constexpr TlEventType Festival = TlEventType::SunnyDays;

class ShippedEventsTest : public EventFixture {
protected:
    // The false is what sets these tests apart from ActiveEventsTest: with it IsEventActive denies
    // the festival although its record is current.
    ShippedEventsTest() : EventFixture(false) {}
};

TEST_F(ShippedEventsTest, StatesAreKeptButNoTimedEventRuns) {
    StartWith({Running(6, 600), Running(44, 4400), Running(55, 5500)});
    int announced = 0;
    // Subscribed after StartWith, so the count covers signals fired by the queries below and not
    // those of the start itself.
    Get<SignalBus>().Subscribe<EventChangedSignal>(this, [&] { ++announced; });

    ASSERT_EQ(Get<Library>().Get<EventStates>()->Events.size(), 3u);
    for (const TlEventType type : {Festival, TlEventType::Building, TlEventType::BoardGame}) {
        std::shared_ptr<EventState> saved;
        EXPECT_TRUE(Service().DoesEventExist(type, saved)) << ToString(type);
        // Compares pointers, not contents: the out parameter must be the very object the library
        // holds, so that a caller's edits reach the saved state. The null test comes first because
        // two empty pointers would also compare equal.
        EXPECT_TRUE(saved && saved == State(type));
        EXPECT_FALSE(Service().IsEventActive(type));
        EXPECT_TRUE(Service().CheckIfShouldClose(type));
        // An event that does not run has no end to count down to, so MaxValue is returned instead
        // of the EndsIn its state still holds.
        EXPECT_EQ(Service().GetEventEnd(type), DateTime::MaxValue());
    }
    std::shared_ptr<EventState> none;
    EXPECT_FALSE(Service().DoesEventExist(TlEventType::Airplanes, none));
    EXPECT_FALSE(none);
    std::vector<TlEventType> active;
    EXPECT_FALSE(Service().GetActiveEvents(active));
    EXPECT_FALSE(Service().CheckIfEventsOverrideSpinIndex());
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(State(Festival)->Identifier, 600);
    // Telemetry names the running events by their records.
    ASSERT_TRUE(Get<EventConfigService>().GetEventData(false));
    // Of the three records, 600, 4400 and 5500, it is Building's that is returned, although
    // IsEventActive has just denied that event.
    EXPECT_EQ(Get<EventConfigService>().GetEventData(false)->Identifier, 4400);

    // The states must outlast a restart even though none of these events ran.
    Restart();
    EXPECT_EQ(Get<Library>().Get<EventStates>()->Events.size(), 3u);
}

TEST_F(ShippedEventsTest, AnOccurrenceTheServerDropsExpiresAndOneItKeepsSendingIsNotTakenInAgain) {
    StartWith({Running(6, 600), Running(44, 4400)});
    // Copied before the next Send, so that the comparison below shows that an occurrence the
    // server goes on sending keeps its end.
    const DateTime ends = State(TlEventType::Building)->EndsIn;
    State(Festival)->Progress = 7;

    // The festival's record is left out here, which is how the server drops an occurrence;
    // Building's is repeated unchanged.
    Send({Running(44, 4400)});
    const DateTime before = ServerTime::Now();
    Away(600);
    // With about 600 seconds gone by, the two bounds put the new end some 560 to 570 seconds after
    // the Send. That is already in the past, so the event counts as expired, yet its state and
    // progress are still there.
    EXPECT_GE(State(Festival)->EndsIn, before + TimeSpan::FromSeconds(560));
    EXPECT_LE(State(Festival)->EndsIn, ServerTime::Now() - TimeSpan::FromSeconds(30));
    EXPECT_EQ(State(Festival)->Progress, 7);
    EXPECT_EQ(State(TlEventType::Building)->EndsIn, ends);
    std::shared_ptr<EventState> state;
    // This query is what removes the expired state: State(Festival) could still be read just above
    // and is empty right after it.
    EXPECT_FALSE(Service().IsEventActiveInternal(Festival, state));
    EXPECT_FALSE(State(Festival));

    // The occurrence of a state that is gone is not taken in again while the server still lists it.
    Service().ForceRemoveEvents(true);
    Away(600);
    EXPECT_FALSE(State(TlEventType::Building));
    // Same type, new identifier: 4401 counts as another occurrence, so the refusal that held for
    // 4400 does not apply to it.
    Send({Running(44, 4401)});
    Away(600);
    ASSERT_TRUE(State(TlEventType::Building));
    EXPECT_EQ(State(TlEventType::Building)->Identifier, 4401);
}

TEST_F(ShippedEventsTest, AMovedEndStartsTheStateAfreshAndANewIdentifierAloneDoesNot) {
    StartWith({Running(6, 600), Running(44, 4400)});
    // Each field gets a value that differs from a fresh state's, so a reset that forgets one shows
    // up below. The checks fetch the state through State again, which holds whether the service
    // rewrites the object or replaces it.
    const auto state = State(Festival);
    state->Stage = 3;
    state->Progress = 40;
    state->SegmentedProgress = {4, 9};
    state->MaxProgress = 50;
    state->ActivatedEndsIn = ServerTime::Now().AddDays(1);
    state->Started = true;
    State(TlEventType::Building)->Stage = 2;

    // Only the identifiers change, from 600 to 601 and from 4400 to 4401, while the ends stay.
    // Stage and progress must survive, or players would lose them to a mere renumbering.
    Send({Running(6, 601), Running(44, 4401)});
    Away(600);
    EXPECT_EQ(State(Festival)->Stage, 3);
    EXPECT_EQ(State(Festival)->Progress, 40);
    EXPECT_EQ(State(TlEventType::Building)->Stage, 2);

    // The identifier is 600 again but the end moves to nine days, and the moved end is what resets
    // the state.
    Send({Running(6, 600, 9)});
    Away(600);
    EXPECT_EQ(State(Festival)->Stage, 0);
    EXPECT_EQ(State(Festival)->Progress, 0);
    EXPECT_THAT(State(Festival)->SegmentedProgress, IsEmpty());
    // A new occurrence asks its own goals, and gives a tiered travel event its own window again.
    EXPECT_EQ(State(Festival)->MaxProgress, 0);
    EXPECT_EQ(State(Festival)->ActivatedEndsIn, DateTime::MinValue());
    // Started is the one field set above that the reset leaves alone.
    EXPECT_TRUE(State(Festival)->Started);
}

TEST_F(ShippedEventsTest, ValidationLeavesEachEventsTypeOnItsOwnAddOn) {
    // Two events at once, one with data of its own and one without: a type written to the wrong
    // add-on, or to one shared by both, would fail for one of them.
    StartWith({Running(6, 600, 7, R"({"Datas": [{"ID": 1, "Coins": [10]}]})"), Running(2, 200)});
    for (const TlEventType type : {Festival, TlEventType::Raid}) {
        const auto* addOn = Service().GetAdditionalDataTyped<EventAddOnData>(type);
        ASSERT_TRUE(addOn) << ToString(type);
        EXPECT_EQ(addOn->Configs.Type, type);
    }
}

TEST_F(ShippedEventsTest, TheSpecialGiftPaysItsDefaultPrizesOnce) {
    StartWith({Running(46, 4600)});
    // Read before the claim, because the prizes are checked as differences and the starting
    // balances do not matter.
    const int64_t coins = Balance(CurrencyType::Coins);
    const int64_t lives = Balance(CurrencyType::Energy);
    const int64_t tokens = Balance(CurrencyType::TeamToken);

    std::vector<PlayerCurrency> prizes;
    // Fills the list without paying anything; the claim below takes no list and works out the
    // prizes itself. The record carries no data, so these are the defaults.
    ASSERT_TRUE(Service().GetSpecialGiftEventRewards(prizes));
    Service().ClaimSpecialGiftEventRewards();
    // 1,000,000 coins as the server counts them.
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 1000);
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 20);
    EXPECT_EQ(Balance(CurrencyType::TeamToken), tokens + 10);
    ASSERT_EQ(Events("special-gift-event-claim").size(), 1u);
    // The telemetry payload is a string that itself holds JSON, hence the second parse before its
    // Identifier can be read.
    EXPECT_EQ(Json::Parse(Events("special-gift-event-claim")[0].TryString())["Identifier"].TryInt(), 4600);

    EXPECT_FALSE(Service().TryShowSpecialGiftEvent());
    // The restart shows that the claim is remembered in the saved state, where Stage is 1, and not
    // just in memory.
    Restart();
    EXPECT_FALSE(Service().TryShowSpecialGiftEvent());
    EXPECT_EQ(State(TlEventType::SpecialGift)->Stage, 1);
}

TEST_F(ShippedEventsTest, ThePiggyBankAndTheSpecialEnergyRunOnTheirOwn) {
    StartWith({Running(21, 2100), Running(47, 4700, 7, R"({"EnergyReward": 0})")});
    std::shared_ptr<EventState> piggy;
    // The piggy bank has a check of its own that accepts the saved state, while the general
    // IsEventActive still denies it under this fixture.
    EXPECT_TRUE(Service().IsPiggyBankEventActive(piggy));
    EXPECT_EQ(piggy->Identifier, 2100);
    EXPECT_FALSE(Service().IsEventActive(TlEventType::PiggyBank));

    const auto stats = Get<Library>().Get<GameStats>();
    stats->TotalSpins = 120;
    const auto energy = State(TlEventType::SpecialEnergy);
    // SubData holds the spin count at the draw and Progress the offset drawn, so the chosen spin
    // is 120 + 4 = 124. At 120 spins the index is 4; at 125 that spin has gone by and the index is
    // -1.
    energy->SubData = 120;
    energy->Progress = 4;
    EXPECT_EQ(Service().GetSpecialEnergySpinIndex(), 4);
    stats->TotalSpins = 125;
    EXPECT_EQ(Service().GetSpecialEnergySpinIndex(), -1);
    // The record's EnergyReward of 0 is not taken as a prize of nothing: the amount falls back to
    // 10.
    EXPECT_EQ(Service().GetSpecialEnergyAmount(), 10);
    Service().ClaimSpecialEnergyReward();
    // Claiming ends the event at once, without waiting for its time to run out.
    EXPECT_FALSE(Service().IsSpecialEnergyEventActive());
    EXPECT_EQ(Events("special-energy-event-claim").size(), 1u);
}

TEST_F(ShippedEventsTest, ANewSpecialEnergyStateDrawsItsSpin) {
    StartWith({Running(47, 4700)});
    // Set before the first query because the draw notes the current count: SubData must come out
    // as 3, which also shows that it was not fixed during the start.
    Get<Library>().Get<GameStats>()->TotalSpins = 3;
    ASSERT_TRUE(Service().IsSpecialEnergyEventActive());
    const int offset = State(TlEventType::SpecialEnergy)->Progress;
    // The offset is drawn at random, so its range is checked and not one value. It starts at 1, so
    // the current spin is not picked.
    EXPECT_GE(offset, 1);
    EXPECT_LE(offset, 6);
    EXPECT_EQ(Service().GetSpecialEnergySpinIndex(), offset);
    EXPECT_EQ(State(TlEventType::SpecialEnergy)->SubData, 3);
}

// Takes the fixture's default, under which timed events do become active.
class ActiveEventsTest : public EventFixture {};

TEST_F(ActiveEventsTest, AnActiveEventStartsOnceAndEndsWithItsTime) {
    // The third number is the days until the end: advancing the clock by one day below is enough
    // to finish this event.
    StartWith({Running(6, 1234, 1)});
    std::vector<EventChangedSignal> changes;
    Get<SignalBus>().Subscribe<EventChangedSignal>(
        this, [&](const EventChangedSignal& change) { changes.push_back(change); });

    EXPECT_TRUE(Service().IsEventActive(Festival));
    EXPECT_TRUE(State(Festival)->Started);
    EXPECT_TRUE(State(Festival)->SignalSent);
    EXPECT_EQ(Service().GetEventEnd(Festival), State(Festival)->EndsIn);
    EXPECT_EQ(Service().TryFetchFirstEventOfDescriptor(TlEventDescriptor::FestivalEvent), Festival);
    EXPECT_EQ(Service().CheckIfAnyEventOverridesSpinnerReels(), Festival);

    Device().Clock().Advance(TimeSpan::FromDays(1));
    // Moving the clock alone runs nothing; these few frames let the service notice the end, fire
    // its signal and drop the state.
    Seconds(0.1f);
    EXPECT_FALSE(Service().IsEventActive(Festival));
    EXPECT_FALSE(State(Festival));
    // It was announced as on once, while the game started.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].EventOn);
}

TEST_F(ActiveEventsTest, AFestivalStageDueOnTheFirstDayIsPaidAndClaimedOnce) {
    Send({Running(6, 1234)});
    Start();
    // Set after the start and followed by a restart, so the next start finds a stage already due:
    // 60 points against a first goal of 50.
    State(Festival)->Progress = 60;
    Restart();

    // The stage is passed only once its reward is paid, so a restart before that loses nothing.
    ASSERT_EQ(Service().FailedEventRewards.size(), 1u);
    EXPECT_EQ(State(Festival)->Stage, 0);
    Restart();
    // Still one entry: the second restart builds the list anew from the state and does not add to
    // an earlier one.
    ASSERT_EQ(Service().FailedEventRewards.size(), 1u);

    const int64_t coins = Balance(CurrencyType::Coins);
    const int64_t lives = Balance(CurrencyType::Energy);
    // Clears the requests of the start, so that index 0 below is the claim sent from here on.
    Device().Server().ForgetRequests();
    Service().CollectRewards(Service().FailedEventRewards);
    Service().TrySendEventClaim(*State(Festival));
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 500);
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 2);
    EXPECT_EQ(State(Festival)->Stage, 1);
    // Passing the stage takes its goal off and keeps the rest: 60 - 50 = 10.
    EXPECT_EQ(State(Festival)->Progress, 10);
    EXPECT_FALSE(Service().HasPendingEventRewards());

    ASSERT_TRUE(RunUntil([&] { return !Device().Server().Requests("PUT", "/proc/fest").empty(); }));
    // The claim names stage 0, the one just paid, although the state already stands at stage 1.
    // Comparing parsed values keeps the check free of formatting.
    EXPECT_EQ(Json::Parse(Device().Server().Requests("PUT", "/proc/fest")[0].Body),
              Json::Parse(R"({"Type":6,"Stage":0,"ID":1234})"));

    // Four days on, the claim is no longer sent.
    Device().Server().ForgetRequests();
    // Four days are 96 hours, so 97 lies just past the limit, which counts from the first play and
    // not from the event's start.
    Get<Library>().Get<GameStats>()->FirstPlayTime = ServerTime::Now().AddHours(-97);
    Service().TrySendEventClaim(*State(Festival));
    // Gives a request that should not go out the time to appear, since an immediate check would
    // pass either way.
    Seconds(2);
    EXPECT_THAT(Device().Server().Requests("PUT", "/proc/fest"), IsEmpty());
}

TEST_F(ActiveEventsTest, ATierOfThreeStagesMarksWhereEachStageIsReached) {
    // Joined counts the following rows that belong to the same tier: stages 0 and 1 form tier 0
    // with 400 + 600 points, stages 2 to 4 form tier 1 with 100 + 200 + 300.
    StartWith({Running(6, 600, 7, R"({"Datas": [{"ID": 1, "Points": 400, "Joined": 1}, {"ID": 2, "Points": 600},
        {"ID": 3, "Points": 100, "Joined": 2}, {"ID": 4, "Points": 200}, {"ID": 5, "Points": 300}]})")});
    State(Festival)->Stage = 2;
    State(Festival)->Progress = 250;

    EXPECT_TRUE(Service().IsEventProgressTiered(Festival));
    EXPECT_EQ(Service().GetEventProgressTier(Festival, 2), 1);
    const auto tier = Service().GetTierProgress(Festival);
    ASSERT_TRUE(tier);
    // Tier points run on from the earlier tiers: this one spans 1000 to 1000 + 600, and 250 points
    // into stage 2 make 1250.
    EXPECT_EQ(tier->MinPoints, 1000);
    EXPECT_EQ(tier->MaxPoints, 1600);
    EXPECT_EQ(tier->CurrentPoints, 1250);
    ASSERT_EQ(tier->Marks.size(), 3u);
    // Marks are shares of the tier's 600 points: 100/600, 300/600 and 600/600. With 250 points
    // just the first one is reached.
    EXPECT_FLOAT_EQ(tier->Marks[0].Position, 1.0f / 6);
    EXPECT_FLOAT_EQ(tier->Marks[1].Position, 0.5f);
    EXPECT_FLOAT_EQ(tier->Marks[2].Position, 1);
    EXPECT_TRUE(tier->Marks[0].Reached);
    EXPECT_FALSE(tier->Marks[1].Reached);
    EXPECT_FALSE(tier->Marks[2].Reached);
}

TEST_F(ActiveEventsTest, PointsAddUpToStagesThatAreCountedWithoutPassingThem) {
    StartWith({Running(6, 600)});
    int points = 0;
    EXPECT_TRUE(Service().ProgressFestivalEvent(
        Festival, 10, {SpinResultType::Festival, SpinResultType::Raid, SpinResultType::Festival}, points));
    // Ten points for each Festival symbol, of which there are two; the Raid symbol between them
    // adds nothing.
    EXPECT_EQ(points, 20);
    Service().SegmentedProgressEvent(Festival, {70, 90});
    EXPECT_EQ(State(Festival)->Progress, 180);
    // The gains are added to Progress, 20 + 70 + 90 = 180, and also kept one by one.
    EXPECT_THAT(State(Festival)->SegmentedProgress, ElementsAre(70, 90));
    EXPECT_TRUE(Service().CheckIfNextStageAndReward(Festival));
    // The first two goals are 50 and 100, together 150 of the 180 points. The remaining 30 do not
    // fill a third stage, and Stage itself stays at 0 through all of these checks.
    EXPECT_TRUE(Service().CheckIfReachedMultiple(Festival, 2));
    EXPECT_FALSE(Service().CheckIfReachedMultiple(Festival, 3));
    EXPECT_EQ(Service().GetCompletedStageCount(*State(Festival)), 2);

    const auto telemetry = Events("special-event-progressed");
    // One event for each call that adds points, so the two gains of the second call share one.
    ASSERT_EQ(telemetry.size(), 2u);
    EXPECT_EQ(telemetry[0]["progressBeforeAdd"].TryString(), "0/50");
    EXPECT_EQ(telemetry[0]["add"].TryInt(), 20);

    Service().ProgressToNextStage(Festival, false, false);
    EXPECT_EQ(State(Festival)->Stage, 1);
    // Moves on a single stage although two are complete: 180 - 50 = 130, which still exceeds the
    // next goal of 100.
    EXPECT_EQ(State(Festival)->Progress, 130);
    EXPECT_EQ(Service().GetMaxProgress(Festival), 100);
}

} // namespace
