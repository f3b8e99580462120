/*
 * Tests where the current victim comes from and when it changes. The cached Victim in the library
 * is shared by the provider, the prepared targets and the requests, so most checks compare it
 * before and after an action. Victims are switched between regular and large, requested by id, or
 * replaced after a reported attack, with the test waiting for the server's answer in between.
 * Other tests cover the generated village of a target, the loot of single shots and what the
 * provider logs about its requests.
 */
#include "game/attack/VictimProvider.h"

#include "assets/records/VictimTargets.h"
#include "data/Library.h"
#include "game/altbuilding/config/AltTaskConfig.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/attack/AttackRecords.h"
#include "game/attack/VictimService.h"
#include "net/requests/Api.h"
#include "net/requests/IServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogWatch.h"

#include <algorithm>

namespace {

class VictimProviderTest : public GameTest {
protected:
    // Looked up anew at each call, so a check made after a request sees the current record.
    std::shared_ptr<Victim> Cached() { return Get<Library>().Get<Victim>(); }

    VictimProvider& Victims = Get<VictimProvider>();
};

TEST_F(VictimProviderTest, TheVictimIsTheServersAndItsTargetsArePreparedForIt) {
    ASSERT_TRUE(Cached()->Attack && Cached()->Attack->User);
    EXPECT_FALSE(Victims.GetAttackVictimData().User->UserId().empty());
    EXPECT_GT(Victims.GetAttackVictimData().SmallLoot(), 0);
    EXPECT_GT(Victims.GetRaidVictimData().FinalLoot, 0);
    const auto& targets = Get<VictimTargets>();
    ASSERT_TRUE(targets.Attack && targets.Raid);
    // The target shares the cached record itself and holds no copy, so changes to the victim show
    // in both.
    EXPECT_EQ(targets.Attack->Victim, Cached());
    EXPECT_EQ(targets.Attack->Locations.size(), 1u);
    EXPECT_EQ(targets.Raid->Locations.size(), 3u);
}

TEST_F(VictimProviderTest, ASwitchBetweenRegularAndLargeVictimsIsReportedOnce) {
    const size_t before = Events("raid-victim-change").size();
    // Asking is what reports a change, and asking again for the same kind of victim adds nothing:
    // three calls make one event.
    for (int ask = 0; ask < 3; ++ask)
        Victims.GetRaidVictimData();
    ASSERT_EQ(Events("raid-victim-change").size(), before + 1);
    EXPECT_EQ(Events("raid-victim-change").back()["victimType"].TryString(), "NormalVictim");
    Victims.LargeVictim = true;
    // Compares addresses: the provider hands out the cached bonus raid itself. This call also
    // reports the switch, and the next one stays silent.
    EXPECT_EQ(&Victims.GetRaidVictimData(), Cached()->BonusRaid.get());
    Victims.GetRaidVictimData();
    ASSERT_EQ(Events("raid-victim-change").size(), before + 2);
    EXPECT_EQ(Events("raid-victim-change").back()["victimType"].TryString(), "LargeVictim");
}

TEST_F(VictimProviderTest, AVictimThatTheServerCannotDealLeavesTheCachedOne) {
    // Holds on to the attack object, so the comparison below would notice a replacement even if it
    // had equal contents.
    const auto attack = Cached()->Attack;
    Victims.GetVictim("nobody", 0, 1, &Victims);
    // A refused request leaves nothing to wait for, so the test lets a fixed time pass.
    Seconds(2);
    EXPECT_EQ(Cached()->Attack, attack);

    // One that it can deal replaces the attack.
    const std::string other = Cached()->ExtraUsers.at(0)->UserId();
    Victims.GetVictim(other, 0, 1, &Victims);
    EXPECT_TRUE(RunUntil([&] { return Cached()->Attack->User->UserId() == other; }));
}

TEST_F(VictimProviderTest, AnAttackedRoomIsCleanAndBuiltFromEightTasksOnWithThreeDamagedAtMost) {
    const LocationAddress room{1, 1};
    const auto configs = Get<ChapterService>().GetTaskConfigs(room);
    const auto builds = std::ranges::count_if(configs, [](const auto& c) { return c->Type == TaskType::Build; });
    ASSERT_GT(builds, 0);
    // The state is drawn at random, so the limits are checked on 20 draws.
    for (int draw = 0; draw < 20; ++draw) {
        const LocationDecorState state = Get<VictimService>().GenerateAttackTarget(1);
        EXPECT_EQ(state.Address, room);
        int built = 0, damaged = 0;
        for (const auto& task : state.Tasks) {
            // Counts the tasks that are done with an option above 0.
            built += task->Status == TaskStatus::Done && task->Option > 0;
            damaged += task->Damaged;
        }
        // A room may have fewer than eight build tasks, in which case all of them have to be
        // built.
        EXPECT_GE(built, std::min<int>(8, static_cast<int>(builds)));
        EXPECT_LE(damaged, 3);
    }
}

TEST_F(VictimProviderTest, TheLootOfAShotIsItsPlaceInTheCategoryOrAll) {
    const AttackCategory category{.Loots = {3000, 2000}};
    EXPECT_EQ(Victims.GetAttackLoot(&category, false, 1), 2000);
    // With the shield up the 5000 of both shots come to 5.
    EXPECT_EQ(Victims.GetAttackLoot(&category, true, -1), 5);
    // A shot past the end of the list pays 0, and so does a missing category.
    EXPECT_EQ(Victims.GetAttackLoot(&category, true, 2), 0);
    EXPECT_EQ(Victims.GetAttackLoot(nullptr, false, -1), 0);
}

} // namespace

namespace {

TEST_F(VictimProviderTest, AReportedAttackBringsTheNextVictimWithTheNextSmallSync) {
    const std::string before = Cached()->Attack->User->UserId();
    const AttackResultData result{.Loot = 1000, .UserId = before, .TargetId = before};
    // No answer has the status 0, so it marks the request as still open.
    int64_t status = 0;
    Owner listener;
    Get<IServer>().Send(
        Api::Attack, UploadObjectRequest(result).OnRequestCompleted(&listener, [&](int64_t code) { status = code; }));
    ASSERT_TRUE(RunUntil([&] { return status != 0; }));
    EXPECT_EQ(status, 200);
    // The report alone is not expected to bring the new victim: time has to pass for the next sync
    // to fetch it.
    Away(60);
    EXPECT_NE(Cached()->Attack->User->UserId(), before);
}

TEST_F(VictimProviderTest, TheProvidersOwnRequestsSayHowTheyEnded) {
    LogWatch log;
    // Announced before the error is raised; the last line of the test then requires that it was
    // really logged.
    log.Expect("Victim Provider:: 503:Down for a while");
    // The handlers are called directly, so both endings are tested without a server that has to
    // fail.
    Victims.OnRequestCompleted(Api::VictimSpec, {});
    Victims.OnRequestError({.Address = Api::VictimSpec, .Code = 503, .Message = "Down for a while"});
    EXPECT_NE(log.LastLines().find("Victim Updated"), std::string::npos);
    log.RequireExpectedErrors();
}

} // namespace
