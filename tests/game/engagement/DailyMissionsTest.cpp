/*
 * Follows a set of daily missions from its creation through progress, completion and claiming to
 * the next day's set, and then through the window that lists it. Tests put their own definitions
 * into the dynamic config, have the service build a set, and send progress as achievement signals.
 * Results are read from the shared cache, whose list holds carried-over missions next to new ones,
 * so an index in it is not a mission's spot. Moving the device clock past the set's end brings the
 * next set.
 */
#include "competition/achievements/AchievementService.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencySignals.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/async/Time.h"
#include "engine/di/SignalBus.h"
#include "game/engagement/missions/DailyMissionsCache.h"
#include "game/engagement/missions/DailyMissionsController.h"
#include "game/engagement/missions/DailyMissionsService.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

// One number serves as both ID and OverrideID, and it decides which row of the table the mission
// replaces. Fields that are not named here, such as the difficulty, keep their defaults.
DailyMissionsData Mission(int overrideId, AchievementType type, int target, int64_t prize,
                          CurrencyType currency = CurrencyType::Coins) {
    return {.ID = overrideId,
            .OverrideID = overrideId,
            .MissionType = type,
            .Target = target,
            .PrizeAmount = prize,
            .PrizeCurrency = currency};
}

class DailyMissionsTest : public GameTest {
protected:
    DailyMissionsService& Missions() { return Get<DailyMissionsService>(); }
    DailyMissionsCache& Cache() { return *Get<Library>().Get<DailyMissionsCache>(); }

    /// A new set from these definitions, after the table's rows that they leave.
    void UseMissions(std::vector<DailyMissionsData> missions) {
        Get<Library>().Get<DynamicConfig>()->Get(DynamicConfigKeys::DailyMissionConfig).StaticMissions =
            std::move(missions);
        // Without this a finished, unclaimed mission would be carried over into the new set and
        // shift the indexes that the tests use.
        Cache().InProgress.clear();
        // Makes a set at once, whatever the date, whereas TryCreateMissions declines while the
        // current set is still running.
        Missions().CreateNewMissions();
    }

    // Progress arrives by the signal, so the service's own subscription is tested along with its
    // counting.
    void Count(AchievementType type, int64_t amount) {
        Get<SignalBus>().Fire(IncrementAchievementSignal{type, amount});
    }

    // A set ends one day after the midnight it was created on, so a day and a minute is past its
    // end at any hour: a set made at 10:00 ends at midnight, and the clock then shows 10:01. The
    // frames let the game notice.
    void NextDay() {
        Device().Clock().Advance(TimeSpan::FromDays(1) + TimeSpan::FromMinutes(1));
        Frames(2);
    }

    // Type, spot, started and progress of each cached mission in list order, so that one
    // comparison covers both the contents and the order of the set.
    std::vector<std::tuple<AchievementType, int, bool, int64_t>> Set() {
        std::vector<std::tuple<AchievementType, int, bool, int64_t>> set;
        for (const auto& mission : Cache().InProgress)
            set.emplace_back(mission->MissionType, mission->Spot, mission->Started, mission->Progress);
        return set;
    }
};

using enum AchievementType;

TEST_F(DailyMissionsTest, ANewPlayerGetsTheTablesMissionsAndAFreshSetEachDay) {
    ASSERT_EQ(Cache().InProgress.size(), 3u);
    EXPECT_EQ(Cache().Created, ServerTime::Today().ToUnixTimestamp());
    // This counts the sets that were made, not the missions that were finished: it is 1 as soon as
    // the first set exists and 2 after the next day, with nothing completed.
    EXPECT_EQ(Cache().NumCompleted, 1);
    EXPECT_EQ(Missions().GetEndTime(), DateTime::FromUnixTimestamp(Cache().Created) + TimeSpan::FromDays(1));
    // The set of today still runs, so asking again makes none and says so.
    EXPECT_FALSE(Missions().TryCreateMissions());

    NextDay();
    EXPECT_EQ(Cache().NumCompleted, 2);
    EXPECT_EQ(Cache().Created, ServerTime::Today().ToUnixTimestamp());

    // Static missions replace the table's rows of their ids and come first.
    Get<Library>().Get<DynamicConfig>()->Get(DynamicConfigKeys::DailyMissionConfig).StaticMissions = {
        Mission(2, Invite, 1, 5), Mission(5, HelpTeam, 2, 5)};
    std::vector<DailyMissionsData> list;
    ASSERT_TRUE(Missions().GetMissionData(list));
    std::vector<int> ids;
    for (const auto& row : list)
        ids.push_back(row.ID);
    // The static missions 2 and 5 lead in their own order. The table's row 2 is left out because
    // its id is taken, and rows 1 and 3 follow.
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 1, 3}));
}

TEST_F(DailyMissionsTest, ProgressCountsUpToTheTargetAndADoubleAttackIsAnAttackToo) {
    UseMissions(
        {Mission(1, DoubleAttacks, 4, 100), Mission(2, Attacks, 3, 100), Mission(3, AchievementType::Build, 2, 100)});
    std::vector<int> completed;
    Get<SignalBus>().Subscribe<DailyMissionCompletedSignal>(
        this, [&](const DailyMissionCompletedSignal& signal) { completed.push_back(signal.Index); });
    // Two double attacks advance the first mission and the plain attack mission by 2 each, and
    // both stay short of their targets of 4 and 3.
    Count(DoubleAttacks, 2);
    // Five builds are cut to the target of 2 and finish the mission. The one after it must neither
    // add progress nor announce the completion again.
    Count(AchievementType::Build, 5);
    Count(AchievementType::Build, 1);
    EXPECT_EQ(Cache().InProgress[0]->Progress, 2);
    EXPECT_EQ(Cache().InProgress[1]->Progress, 2);
    EXPECT_EQ(Cache().InProgress[2]->Progress, 2);
    EXPECT_TRUE(Cache().InProgress[2]->Finished);
    // The signal's Index carries the achievement type as a number, not the mission's place in the
    // set, which is 2 here.
    EXPECT_EQ(completed, std::vector<int>{static_cast<int>(AchievementType::Build)});
    EXPECT_EQ(Missions().GetNotificationNum(), 1);

    AchievementType type{};
    ASSERT_TRUE(Missions().GetValidUnseenDailyMissionNotif(type));
    EXPECT_EQ(type, AchievementType::Build);
    Cache().InProgress[2]->NotificationSeen = true;
    EXPECT_FALSE(Missions().GetValidUnseenDailyMissionNotif(type));
    // The same finished and seen mission is hidden when the flag is true and found when it is
    // false, so callers have to choose which of the two they need.
    EXPECT_FALSE(Missions().GetDailyMissionProgressCache(AchievementType::Build, true));
    EXPECT_EQ(Missions().GetDailyMissionProgressCache(AchievementType::Build, false), Cache().InProgress[2]);
}

TEST_F(DailyMissionsTest, CoinsPaidStraightToTheAchievementsCountToo) {
    // The tournament's bonus gift adds its coins and shields to the achievements themselves, with no signal.
    UseMissions({Mission(1, Coins, 5000, 10, CurrencyType::HardCurrency), Mission(2, Shields, 2, 100)});
    Get<AchievementService>().Increment(Coins, 100);
    Get<AchievementService>().Increment(Shields, 2);
    Count(Coins, 50);
    // 100 straight from the service and 50 by the signal. Each path must count once: a signal that
    // also counted through the achievements would give 200. The target of 5000 keeps the cap out
    // of the sum.
    EXPECT_EQ(Cache().InProgress[0]->Progress, 150);
    EXPECT_TRUE(Cache().InProgress[1]->Finished);
}

TEST_F(DailyMissionsTest, AFinishedMissionCarriesOverAndTheNewOneOfItsSpotWaitsUntilItIsClaimed) {
    // The table's third row stays behind the two.
    UseMissions({Mission(1, AchievementType::Build, 2, 1000), Mission(2, SendGifts, 3, 2, CurrencyType::Energy)});
    Count(SendGifts, 3);
    NextDay();
    // The unfinished build mission starts again at 0. The finished gift mission stays at 3, and
    // the new one for its spot comes right after it, not started. From there on the index is one
    // more than the spot: index 2 has spot 1 and index 3 has spot 2.
    EXPECT_EQ(Set(), (std::vector<std::tuple<AchievementType, int, bool, int64_t>>{{AchievementType::Build, 0, true, 0},
                                                                                   {SendGifts, 1, true, 3},
                                                                                   {SendGifts, 1, false, 0},
                                                                                   {Coins, 2, true, 0}}));
    // Progress while it waits is not counted; the old one is not counted again.
    Count(SendGifts, 1);
    EXPECT_EQ(Cache().InProgress[2]->Progress, 0);

    std::vector<CurrencyOperation> paid;
    Get<SignalBus>().Subscribe<DepositedCurrency>(this,
                                                  [&](const DepositedCurrency& d) { paid.push_back(d.Operation); });
    Missions().Claim(Cache().InProgress[1]);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Currency.Type, CurrencyType::Energy);
    EXPECT_EQ(paid[0].Currency.Count, 2);
    EXPECT_EQ(paid[0].Context.Context, "daily_mission");
    EXPECT_EQ(paid[0].Context.SubContext, "1");
    // Claiming starts the mission that waited for the spot. The claimed one keeps its place in the
    // list, so index 2 still means the same mission.
    EXPECT_TRUE(Cache().InProgress[2]->Started);
    Count(SendGifts, 1);
    EXPECT_EQ(Cache().InProgress[2]->Progress, 1);
    const std::vector<Json> claimed = Events("daily_mission_claimed");
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0],
              Json::Object({{"Type", "SendGifts"}, {"Difficulty", "Easy"}, {"Progress", 3}, {"Reward", "Energy 2"}}));

    // Coins are scaled, as everywhere.
    Count(AchievementType::Build, 2);
    // Emptied so that the check below sees the coin payment alone.
    paid.clear();
    Missions().Claim(Cache().InProgress[0]);
    ASSERT_EQ(paid.size(), 1u);
    // The expected amount comes from the adjustment service itself, so the test holds whatever the
    // coefficient is.
    EXPECT_EQ(paid[0].Currency.Count,
              Get<CurrencyAdjustmentService>().AdjustCoinAmountWithCoef({CurrencyType::Coins, 1000}).Count);
}

TEST_F(DailyMissionsTest, TheWindowListsTheSetClaimsInPlaceAndCountsDown) {
    UseMissions({Mission(1, AchievementType::Build, 2, 1000), Mission(2, SendGifts, 3, 2, CurrencyType::Energy),
                 Mission(3, HelpTeam, 5, 10, CurrencyType::HardCurrency)});
    Count(SendGifts, 3);
    NextDay();
    // Counted after the change of day, as progress made before it on an unfinished mission would
    // be lost.
    Count(AchievementType::Build, 1);
    Get<UiOrchestrator>().Open<DailyMissionsController>();
    Seconds(1);
    auto& controller = Get<DailyMissionsController>();
    ASSERT_TRUE(controller.IsOpen());
    const auto& entries = controller.State().DailyMissionEntries;
    std::vector<std::string> titles;
    for (const auto& entry : entries)
        titles.push_back(entry->Title);
    // The finished one first, then by how far each has come.
    EXPECT_EQ(titles, (std::vector<std::string>{"Generous friend", "Master builder", "Team player"}));
    EXPECT_EQ(entries[0]->SubTitle, "Send 3 gifts");
    EXPECT_EQ(entries[0]->DifficultyText, "Easy");
    // Opening the window marks the whole cache as seen, including the mission that still waits and
    // has no entry of its own.
    EXPECT_TRUE(std::ranges::all_of(Cache().InProgress, [](const auto& m) { return m->Seen; }));
    // A search from the back that may begin no later than position 0 finds the text only at the
    // very start, so this is a prefix check.
    EXPECT_EQ(controller.State().TimerData->Text.rfind("Ends in ", 0), 0u) << controller.State().TimerData->Text;
    // The countdown is looked at on every fifth frame only.
    int turns = 0;
    // One frame at a time, so that a change of the text can be tied to the exact frame that made
    // it.
    for (int frame = 0; frame < 300; ++frame) {
        const std::string before = controller.State().TimerData->Text;
        Frames(1);
        if (controller.State().TimerData->Text != before) {
            ++turns;
            EXPECT_EQ(Time::FrameCount() % 5, 0) << controller.State().TimerData->Text;
        }
    }
    EXPECT_GE(turns, 4) << "once a second";

    // Claiming the carried-over mission shows the one that waited behind it, now counting, in its place.
    Tap("Entries/Claim");
    Frames(2);
    EXPECT_TRUE(Cache().InProgress[1]->Claimed);
    EXPECT_FALSE(entries[0]->Claimed);
    EXPECT_EQ(entries[0]->Progress, 0);
    // The entry is pointed at another cache record instead of being removed, so the list keeps its
    // length and order during a claim.
    EXPECT_EQ(entries[0]->CacheEntry, Cache().InProgress[2]);

    // Once the set has expired the window makes the next.
    const int sets = Cache().NumCompleted;
    NextDay();
    EXPECT_EQ(Cache().NumCompleted, sets + 1);
    // There is one entry for each spot, however many records the cache holds for it.
    EXPECT_EQ(controller.State().DailyMissionEntries.size(), 3u);
}

} // namespace
