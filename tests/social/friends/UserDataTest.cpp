#include "engine/json/JsonMapper.h"
#include "social/friends/MeUserData.h"

#include <gtest/gtest.h>

TEST(UserData, APlayerWithoutANameOfTheirOwnIsCalledAfterTheirId) {
    EXPECT_EQ(UserData("ab12cd ", "Player").GetName(), "Player12CD");
    EXPECT_EQ(UserData("ab12cd", " ").GetName(), "Player12CD");
    EXPECT_EQ(UserData("ab12cd", "Player", "7").GetName(), "Player");

    MeUserData me = MeUserData::NewPlayer();
    me.SetUserId("AB12CD");
    EXPECT_EQ(me.Name(), "Player12CD");
    EXPECT_TRUE(me.NameIsNotSet());
    me.CustomName = "Zoe";
    EXPECT_EQ(me.GetName(), "Zoe");
    me.FbFirstName = "Zoey";
    EXPECT_EQ(me.GetName(), "Zoey");
}

TEST(UserData, ReadsBackAsWrittenEvenWithALargeTeamId) {
    UserData user("ab12", "Zoe", "7", 8, 9);
    user.TeamId = 5'000'000'000;
    user.AvatarBadgeId = 3;
    user.Relationship = UserRelationshipStatus::Friend;
    EXPECT_TRUE(FromJson<UserData>(ToJson(user)) == user);
    EXPECT_EQ(FromJson<MeUserData>(ToJson(user)).TeamId, user.TeamId);
    EXPECT_EQ(FromJson<UserData>(Json::Object({{"UserId", " ab "}})).UserId(), "AB");
}
