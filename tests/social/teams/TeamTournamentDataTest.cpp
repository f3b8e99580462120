/*
 * Checks how a player's tournament state and the announcement of a tournament go through JSON, and
 * when a state belongs to an announcement. The mapping is tried in both directions for the state,
 * and for reading alone for the announcement. No engine or server is needed.
 */
#include "social/teams/tournament/TeamTournamentData.h"

#include "engine/json/JsonMapper.h"

#include <gmock/gmock.h>

namespace {

TEST(TeamTournamentDataTest, TheSavedStateKeepsItsKeysInOrderAndReadsMissingOnesAsNothing) {
    const TeamTournamentData saved{.Id = 7,
                                   .ValidFrom = 100,
                                   .ValidUntil = 200,
                                   .AfterClaimBadgeTime = 260,
                                   .Activated = true,
                                   .Claimed = true,
                                   .MyChips = 12,
                                   .JustFinished = true};
    const Json json = ToJson(saved);
    // The text is compared whole, so a renamed, added or moved key fails here. Its order is not
    // that of the members: the initialisers above must follow the declaration, with Activated
    // before Claimed, while the text has Claimed first.
    EXPECT_EQ(json.ToText(), R"({"Id":7,"ValidFrom":100,"ValidUntil":200,"EnergyUsed":0,"Claimed":true,)"
                             R"("Activated":true,"SeenLeaderboard":false,"Terminated":false,)"
                             R"("AfterClaimBadgeTime":260,"MyChips":12})");
    EXPECT_FALSE(FromJson<TeamTournamentData>(json).JustFinished) << "never saved";

    // A value of the wrong type falls back like a missing key: "many" is no number, so MyChips
    // reads as 0 and nothing is thrown.
    const auto old = FromJson<TeamTournamentData>(Json::Parse(R"({"Id":7,"Activated":"yes","MyChips":"many"})"));
    EXPECT_EQ(old.Id, 7);
    EXPECT_FALSE(old.Terminated);
    EXPECT_FALSE(old.SeenLeaderboard);
    EXPECT_EQ(old.MyChips, 0);
}

TEST(TeamTournamentDataTest, AStateBelongsOnlyToTheAnnouncementWithItsIdAndDates) {
    const TeamTournamentData state{.Id = 7, .ValidFrom = 100, .ValidUntil = 200};
    EXPECT_TRUE(state.BelongsTo({.Id = 7, .ValidFrom = 100, .ValidUntil = 200}));
    // One field at a time differs from the state, which shows that each of the three counts by
    // itself.
    EXPECT_FALSE(state.BelongsTo({.Id = 7, .ValidFrom = 100, .ValidUntil = 300}));
    EXPECT_FALSE(state.BelongsTo({.Id = 7, .ValidFrom = 50, .ValidUntil = 200}));
    EXPECT_FALSE(state.BelongsTo({.Id = 8, .ValidFrom = 100, .ValidUntil = 200}));
}

TEST(TeamTournamentDataTest, AnAnnouncementReadsItsTeamsAndRewardTable) {
    const auto info = FromJson<TeamTournamentInfo>(Json::Parse(R"({"Id":3,"ValidFrom":10,"ValidUntil":20,
        "Opponents":[{"Id":101,"Name":"Tile Tamers","Badge":1,"Points":500}],
        "RewardListConfig":{"RewardId":"x","Rewards":[{"RequiredEnergy":100,"Items":[{"Type":1,"Amount":5}]}]},
        "CurrentPoints":500})"));
    ASSERT_THAT(info.Opponents, testing::SizeIs(1));
    EXPECT_EQ(info.Opponents[0], (TeamTournamentOpponentData{101, "Tile Tamers", 1, 500}));
    ASSERT_THAT(info.RewardListConfig.Rewards, testing::SizeIs(1));
    EXPECT_EQ(info.RewardListConfig.Rewards[0].Items[0].Amount, 5);
    EXPECT_EQ(info.CurrentPoints, 500);
    // A missing list reads as an empty one.
    EXPECT_TRUE(FromJson<TeamTournamentInfo>(Json::Parse(R"({"Id":4})")).Opponents.empty());
}

} // namespace
