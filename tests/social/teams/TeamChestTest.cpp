/*
 * Plays the team chest from joining a team to the payout: points of the player and of scripted
 * mates add up to the target, and the claim opens when the chest is full and the player has given
 * ten points. The fixture stops the mates from scoring by themselves and records the currencies
 * paid out for the chest. The first and third tests run against the test server, where points
 * arrive by the hub and have to be awaited. The second loads hand-written chests directly into the
 * library, and the last checks how names are shortened.
 */
#include "social/teams/chest/TeamEventService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "server/Backend.h"
#include "server/world/World.h"
#include "social/teams/TeamEventsLoader.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "social/teams/chest/TeamChestBadgeView.h"
#include "social/teams/chest/TeamChestEventController.h"
#include "tests/net/sync/LateSync.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace {

/// The player in the world's "Tile Tamers", whose scripted mates score only when told to.
class TeamChestTest : public GameTest {
protected:
    static constexpr int64_t Tamers = 101;

    TeamChestTest() {
        // With no chance of a score of their own, the mates add just the points that a test gives
        // them, so exact totals can be expected.
        Device().Server().PeerRule("Score", "Chance", 0);
        // Deposits from other sources are passed over by their context, so Paid holds the chest's
        // rewards alone, in the order they came.
        Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
            if (deposit.Operation.Context.Context == "team_chest_event_rewards")
                Paid.push_back(deposit.Operation.Currency);
        });
        bool answered = false;
        Get<TeamHubCalls>().JoinTeam({.TeamId = Tamers}, [&](auto reply) { answered = reply && reply->Success; });
        EXPECT_TRUE(RunUntil([&] { return answered && Get<TeamsService>().GetMyTeamId() == Tamers; }));
    }

    TeamEventService& Chest() { return Get<TeamEventService>(); }
    // The id of the running chest, or -1 when there is none. The record is read only after
    // IsActive has said yes.
    int Running() {
        TeamEventData* record = nullptr;
        return Chest().IsActive(TlEventType::TeamChest, record) ? record->Identifier : -1;
    }
    /// The mates' points reach the game by the hub, as a scripted mate's would.
    void MatesScore(int64_t points) {
        // Scored on the server in the name of the first scripted mate, so the points travel to the
        // game like real ones and show up some frames later.
        Device().Server().Change([&](server::Backend& backend) {
            const auto mates = server::World::ScriptedMembers(backend, Tamers);
            server::World::Score(backend, Tamers, server::World::RunningTeamChest(backend), mates.at(0), points);
        });
    }

    std::vector<PlayerCurrency> Paid;
};

TEST_F(TeamChestTest, AFullChestWaitsForThePlayersTenPointsAndThenPaysOnce) {
    const int chest = Running();
    ASSERT_GT(chest, 0) << "the chest runs for a member, though it has no spins";
    EXPECT_EQ(Chest().GetEventMaxProgress(chest), 200);

    // 193 from the mates and 7 from the player fill the chest to exactly 200, yet the player is 3
    // short of the ten.
    MatesScore(193);
    Chest().ProgressTeamEvent(TlEventType::TeamChest, 7);
    ASSERT_TRUE(RunUntil([&] { return Chest().GetEventProgress(chest) == 200; }));
    TeamChestBadgeViewData badge;
    ASSERT_TRUE(Chest().GetTeamChestBadgeData(badge));
    // Full and locked at the same time: the two states are independent of each other.
    EXPECT_TRUE(badge.Locked);
    EXPECT_TRUE(badge.IsFullState);
    EXPECT_EQ(badge.LockedText, "3 to unlock");
    EXPECT_EQ(Chest().GetContributionNeededToUnlockTeamChest(), 3);
    EXPECT_FALSE(Chest().CanClaimTeamEvent(chest));
    // Claims in spite of the lock, to show that the service itself refuses and does not leave it
    // to the button.
    Chest().ClaimTeamEvent(chest, Chest().GetTeamEventRewards(chest));
    EXPECT_THAT(Paid, testing::IsEmpty()) << "a chest that cannot be claimed pays nothing";

    // The server echoes the player's own points, 10 in all now.
    Chest().ProgressTeamEvent(TlEventType::TeamChest, 3);
    ASSERT_TRUE(RunUntil([&] { return Chest().CanClaimTeamEvent(chest); }));
    // The second claim must change nothing; a double payout would give six deposits instead of
    // three.
    for (int claim = 0; claim < 2; ++claim)
        Chest().ClaimTeamEvent(chest, Chest().GetTeamEventRewards(chest));
    // Coins as the tournaments scale them.
    EXPECT_THAT(Paid, testing::ElementsAre(testing::Field(&PlayerCurrency::Type, CurrencyType::Coins),
                                           PlayerCurrency(CurrencyType::HardCurrency, 10),
                                           PlayerCurrency(CurrencyType::TeamToken, 50)));
    EXPECT_EQ(Events("team_chest_event_claimed").size(), 1u);
    EXPECT_EQ(Running(), -1) << "a claimed chest is over for the player";
    // The claim has to outlive a restart, or the chest could be opened again.
    Restart();
    EXPECT_TRUE(Chest().IsEventClaimed(chest));
    EXPECT_FALSE(Chest().CanClaimTeamEvent(chest));
}

TEST_F(TeamChestTest, TheTenPointsAreReadFromTheChestClaimedAndAChestWithoutTargetNeverOpens) {
    const std::string me = Get<Library>().Get<MeUserData>()->UserId();
    // The chests began an hour ago and end in an hour, so all are running. Adding the id gives
    // each its own end, the lowest id first.
    const int64_t end = ServerTime::Now().ToUnixTimestamp() + 3600;
    const auto chest = [&](int id, int target, int mine, int mates) {
        return Json::Object(
            {{"Id", id},
             {"Type", 35},
             {"ValidFrom", end - 7200},
             {"ValidUntil", end + id},
             {"AdditionalData", Json::Object({{"MaxProgress", target}})},
             {"Contributors", Json::Array({Json::Object({{"UserId", me}, {"Points", mine}}),
                                           Json::Object({{"UserId", "AB00000001"}, {"Points", mates}})})}});
    };
    // Chest 1 is full at 0 + 100, but the player gave nothing. Chest 2 has 12 + 90 = 102 of 100
    // and the player's 12 are enough. Chest 3 has the ten points but a target of zero, which must
    // not count as reached.
    TeamEventsLoader::Load(Get<Library>(),
                           Json::Array({chest(1, 100, 0, 100), chest(2, 100, 12, 90), chest(3, 0, 10, 0)}));
    Chest().ValidateTeamEvents();
    // Asked without an id, it answers for chest 1: ten points less the player's 0.
    EXPECT_EQ(Chest().GetContributionNeededToUnlockTeamChest(), 10) << "the first chest listed";
    EXPECT_FALSE(Chest().CanClaimTeamEvent(1));
    EXPECT_TRUE(Chest().CanClaimTeamEvent(2));
    EXPECT_FALSE(Chest().CanClaimTeamEvent(3));
    // A reload of the team's history brings the chest's new points in place of the old, rather than beside them.
    TeamEventsLoader::Load(Get<Library>(), Json::Array({chest(1, 100, 10, 100)}));
    // The new 10 + 100 make 110; added to the old 100 they would make 210.
    EXPECT_EQ(Chest().GetEventProgress(1), 110);
    EXPECT_TRUE(Chest().CanClaimTeamEvent(1));
    // The bar runs from 0.1 when empty to 0.9 when full. A target of zero is drawn as full instead
    // of being divided by.
    EXPECT_FLOAT_EQ(TeamChestBadgeView::Fill(0, 0), 0.9f);
    EXPECT_FLOAT_EQ(TeamChestBadgeView::Fill(0, 200), 0.1f);
    EXPECT_FLOAT_EQ(TeamChestBadgeView::Fill(200, 200), 0.9f);
}

TEST_F(TeamChestTest, ASyncAnsweredAfterThePushesKeepsTheirPointsAndOneAnsweredBeforeTakesThemAfter) {
    const int chest = Running();
    LateSync sync(*this);
    // Lets the earlier sync land first, so that it is not taken for the one asked for below.
    Seconds(3); // the sync that joining asks for

    // The pushes come first, and then the answer that was read before them.
    const int before = sync.Ask(true);
    // 190 from the mates and 7 from the player make 197, pushed while the sync's answer is held
    // back.
    MatesScore(190);
    Chest().ProgressTeamEvent(TlEventType::TeamChest, 7);
    ASSERT_TRUE(RunUntil([&] { return Chest().GetEventProgress(chest) == 197; }));
    EXPECT_EQ(sync.Loads(), before) << "the answer is still on its way";
    sync.Landed(before);
    // The late answer was read before the pushes and knows nothing of these points. Taking it as
    // it stands would drop them.
    EXPECT_EQ(Chest().GetEventProgress(chest), 197);
    EXPECT_EQ(Chest().GetContributionNeededToUnlockTeamChest(chest), 3);

    // The answer comes first, and then the pushes.
    sync.Landed(sync.Ask(false));
    MatesScore(3);
    Chest().ProgressTeamEvent(TlEventType::TeamChest, 3);
    ASSERT_TRUE(RunUntil([&] { return Chest().CanClaimTeamEvent(chest); }));
    EXPECT_EQ(Chest().GetEventProgress(chest), 203);
    Chest().ClaimTeamEvent(chest, Chest().GetTeamEventRewards(chest));
    // The same three rewards as for a chest filled without any sync in between.
    EXPECT_EQ(Paid.size(), 3u);
}

TEST_F(TeamChestTest, LongNamesAreCut) {
    // Sixteen letters are cut to the first thirteen and two dots, while a name of exactly thirteen
    // stays whole.
    EXPECT_EQ(TeamChestEventController::ShortName("Abcdefghijklmnop"), "Abcdefghijklm..");
    EXPECT_EQ(TeamChestEventController::ShortName("Abcdefghijklm"), "Abcdefghijklm");
}

} // namespace
