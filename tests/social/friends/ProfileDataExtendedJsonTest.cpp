/*
 * Checks how a server's answer about a player becomes a ProfileDataExtendedJson, and what of a
 * team's record survives being saved and read back. The first test passes one large answer through
 * Deserialize and looks at the profile, the team and the trophies in turn, then does the same with
 * an empty object. The second goes through ToJson and FromJson.
 */
#include "social/friends/ProfileDataExtendedJson.h"
#include "core/time/ServerTime.h"
#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"
#include "tests/support/DataFixture.h"

#include <gtest/gtest.h>

using ProfileDataExtendedJsonTest = DataFixture;

TEST_F(ProfileDataExtendedJsonTest, ReadsAnotherPlayersProfileWithTheirTeamAndTrophies) {
    // One reading of the clock serves the four times in the answer: last seen 100 seconds ago, and
    // events ending a second ago, now and a minute ahead.
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    // Format turns doubled braces into single ones, and each lone pair takes the next of the four
    // times in order.
    const Json answer = Json::Parse(Format(R"({{"Result": {{
        "Profile": {{"UserId": "qx12345678", "Name": "Mia", "Experience": 40, "CoinsEarned": 9000000000,
                    "ChaptersCompleted": "3", "LastSeen": {}, "Relationship": 1, "TeamId": 4}},
        "Team": {{"TeamId": 7000000000, "Name": "Tile Tamers", "Badge": 4, "Description": "",
                 "Members": [{{"UserId": "ab1", "Role": 9, "Name": "Leo"}}, {{"UserId": "ab2", "Role": 4}}],
                 "TeamEvents": [{{"ValidUntil": {}, "Contributors": [{{"UserId": "ab1", "Points": 3}}]}},
                                {{"ValidUntil": {}, "Contributors": [{{"UserId": "ab2", "Points": 5}}]}},
                                {{"ValidUntil": {}, "Contributors": [{{"UserId": "ab1", "Points": 7}}]}}]}},
        "RttTrophies": [9, 0, 3]}}}})",
                                           now - 100, now - 1, now, now + 60));
    const ProfileDataExtendedJson extended = ProfileDataExtendedJson::Deserialize(answer);

    // The answer has the id in small letters. Ids are kept in capitals.
    EXPECT_EQ(extended.Profile.UserId(), "QX12345678");
    EXPECT_EQ(extended.Profile.CoinsEarned, 9'000'000'000);
    EXPECT_EQ(extended.Profile.ChaptersCompleted, 3);
    EXPECT_EQ(extended.Profile.LastSeen.ToUnixTimestamp(), now - 100);
    EXPECT_EQ(extended.Profile.Relationship, UserRelationshipStatus::Stranger);
    // The profile's own TeamId of 4 gives way to the id in the team block, which also needs more
    // than 32 bits.
    EXPECT_EQ(extended.Profile.TeamId, 7'000'000'000);
    EXPECT_EQ(extended.Profile.TeamName, "Tile Tamers");
    EXPECT_EQ(extended.Profile.TeamBadgeId, 4);

    ASSERT_EQ(extended.Team.Members->size(), 2u);
    const TeamMemberData& first = extended.Team.Members->front();
    // The answer gives role 9, which falls back to None.
    EXPECT_EQ(first.Role, TeamMemberRole::None);
    EXPECT_EQ(first.UserData->GetName(), "Leo");
    // The member's entry names no team. The id is handed down from the team around it.
    EXPECT_EQ(first.UserData->TeamId, 7'000'000'000);
    // The first event has ended; the one that ends this second still counts, and it alone.
    EXPECT_EQ(*extended.Team.Contributors, (std::vector<ChipContributors>{{"ab2", 5}}));
    // The trophy counts go by position: the leading 9 yields no entry, the second number is Wood
    // and the third Bronze. A count of 0 is kept as an entry.
    EXPECT_EQ(extended.Trophies, (std::vector<Trophy>{{TrophyType::Wood, 0}, {TrophyType::Bronze, 3}}));

    const ProfileDataExtendedJson empty = ProfileDataExtendedJson::Deserialize(Json::Object());
    EXPECT_EQ(empty.Profile.UserId(), "");
    EXPECT_EQ(empty.Team.TeamId, 0);
    EXPECT_TRUE(empty.Trophies.empty());
}

TEST_F(ProfileDataExtendedJsonTest, ASavedTeamKeepsItsWelcomeTextButNotTheOnlineCount) {
    TeamsData team;
    team.TeamId = 7'000'000'000;
    team.OnlineMembers = 3;
    team.TotalMembers = 4;
    TeamMemberData member;
    member.UserData = std::make_shared<UserData>("ab1", "Leo");
    member.Role = TeamMemberRole::Admin;
    team.Members->push_back(member);

    const Json saved = ToJson(team);
    // The online count is left out of the saved form, so the 3 set above comes back as 0, while
    // the total of 4 is kept.
    EXPECT_FALSE(saved.Has("OnlineMembers"));
    const TeamsData read = FromJson<TeamsData>(saved);
    EXPECT_EQ(read.TeamId, team.TeamId);
    EXPECT_EQ(read.OnlineMembers, 0);
    EXPECT_EQ(read.TotalMembers, 4);
    EXPECT_EQ(read.Description(), team.Description());
    // The test sets no description, so the text compared here is the one a team has without being
    // given any.
    EXPECT_FALSE(read.Description().empty());
    ASSERT_EQ(read.Members->size(), 1u);
    EXPECT_EQ(read.Members->front().Role, TeamMemberRole::Admin);
    EXPECT_EQ(read.Members->front().UserData->Name(), "Leo");
    EXPECT_EQ(UserData::UserIdSerializer::Deserialize(UserData::UserIdSerializer::Serialize("AB1")), "AB1");
}
