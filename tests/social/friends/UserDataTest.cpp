/*
 * Tests the user records on their own, with no game running: the name a player goes by, the way to
 * JSON and back, and the sort order. UserData and MeUserData are read with the same mapper, so
 * several checks cover both.
 */
#include "data/profile/MeUserData.h"
#include "engine/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

TEST(UserData, APlayerWithoutANameOfTheirOwnIsCalledAfterTheirId) {
    // The id is trimmed and put in capitals, and its last four characters follow the word Player:
    // "ab12cd " gives 12CD. A blank name is treated like the default one.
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
    // The Facebook first name goes before the player's own choice.
    EXPECT_EQ(me.GetName(), "Zoey");
}

TEST(UserData, ReadsBackAsWrittenEvenWithALargeTeamId) {
    UserData user("ab12", "Zoe", "7", 8, 9);
    // Too large for 32 bits, so an id cut short on the way would not compare equal.
    user.TeamId = 5'000'000'000;
    user.AvatarBadgeId = 3;
    user.Relationship = UserRelationshipStatus::Friend;
    EXPECT_TRUE(FromJson<UserData>(ToJson(user)) == user);
    EXPECT_EQ(FromJson<MeUserData>(ToJson(user)).TeamId, user.TeamId);
    EXPECT_EQ(FromJson<UserData>(Json::Object({{"UserId", " ab "}})).UserId(), "AB");
}

TEST(UserData, TheUserJsonReadsNumbersLeniently) {
    const Json json = Json::Parse(
        R"({"UserId": "ab12", "TeamId": "17", "AvatarId": 3, "BingoCollections": 4, "Tickets": "x", "Name": 5})");
    // A number in quotes is read as 17, while text that is no number gives 0 and a number in place
    // of the name gives an empty name. None of them makes the reading fail.
    const UserData user = FromJson<UserData>(json);
    EXPECT_EQ(user.TeamId, 17);
    EXPECT_EQ(user.AvatarBadgeId, 3);
    EXPECT_EQ(user.BingoCollections, 4);
    EXPECT_EQ(user.Tickets, 0);
    EXPECT_EQ(user.Name(), "");

    // The own record keeps a team id of more than 32 bits too.
    MeUserData me = MeUserData::NewPlayer();
    me.TeamId = 5'000'000'000;
    EXPECT_EQ(FromJson<MeUserData>(ToJson(me)).TeamId, me.TeamId);
}

TEST(UserData, SortsByRelationshipAndThenTickets) {
    const auto user = [](UserRelationshipStatus relationship, int tickets) {
        auto record = std::make_shared<UserData>("ab1");
        record->Relationship = relationship;
        record->Tickets = tickets;
        return record;
    };
    using enum UserRelationshipStatus;
    std::vector<std::shared_ptr<UserData>> users = {user(Friend, 5),   nullptr,         user(RequestReceived, 1),
                                                    user(Stranger, 9), user(Friend, 7), user(RequestSent, 2)};
    std::ranges::sort(users, Comparer::UserComparer());
    EXPECT_EQ(users.back(), nullptr);
    // Swapping the arguments reverses the order and brings the null entry from the back to the
    // front.
    std::ranges::sort(users, [](const auto& x, const auto& y) { return Comparer::UserComparer()(y, x); });
    std::vector<std::pair<UserRelationshipStatus, int>> order;
    // The null entry comes first now and has to be skipped, because the loop reads through each
    // pointer.
    for (const auto& record : users | std::views::drop(1))
        order.emplace_back(record->Relationship, record->Tickets);
    // Tickets only decide between equal relationships: the friend with 7 precedes the one with 5,
    // but the stranger's 9 does not lift them from last place.
    EXPECT_EQ(order, (std::vector<std::pair<UserRelationshipStatus, int>>{
                         {RequestReceived, 1}, {RequestSent, 2}, {Friend, 7}, {Friend, 5}, {Stranger, 9}}));
}
