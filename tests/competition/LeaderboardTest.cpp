/*
 * Checks how leaderboard answers are read, how a user's position is looked up, how a row is
 * written and how the player is placed among others. The first three work on hand-made data
 * without a game, while the last needs one, because the player's ticket count comes from the
 * wallet.
 */
#include "competition/leaderboards/Leaderboards.h"
#include "competition/leaderboards/window/LeaderboardController.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "engine/json/Json.h"
#include "social/teams/TeamsData.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace {

// Both lists are required, and an answer with one of them reads as no value. The experience of
// 5,000,000,000 is above the 32-bit limit of 2,147,483,647, so a global row gives 0 while a local
// row keeps it. User ids are turned to upper case.
TEST(LeaderboardRecordsTest, ReadsBothListsOrNothing) {
    const auto players = PlayerLeaderboardData::Read(Json::Parse(R"({
        "Global": {"Entries": [{"UserId": "a1", "Name": "Ann", "Position": 1, "Tickets": 90,
                                "Experience": 5000000000, "PlayerExperience": 12}]},
        "Local": {"Entries": [{"UserId": "b2", "Tickets": 40, "Experience": 5000000000}]},
        "PlayerPosition": 7})"));
    ASSERT_TRUE(players);
    ASSERT_EQ(players->GlobalEntries.size(), 1u);
    EXPECT_EQ(players->GlobalEntries[0].UserData->UserId(), "A1");
    EXPECT_EQ(players->GlobalEntries[0].Tickets, 90);
    EXPECT_EQ(players->GlobalEntries[0].Experience, 0) << "global rows read 32 bits";
    EXPECT_EQ(players->GlobalEntries[0].PlayerExperience, 12);
    EXPECT_EQ(players->LocalEntries[0].Experience, 5000000000) << "local rows read 64 bits";
    EXPECT_FALSE(players->GlobalEntries[0].Me);
    EXPECT_EQ(players->PlayerPosition, 7);
    EXPECT_FALSE(PlayerLeaderboardData::Read(Json::Parse(R"({"Global": {"Entries": []}})")));

    const auto teams = TeamLeaderboardData::Read(
        Json::Parse(R"({"Global": [{"TeamId": 4, "Name": "Tamers", "NumTickets": 300}], "Local": []})"));
    ASSERT_TRUE(teams);
    ASSERT_EQ(teams->GlobalEntries.size(), 1u);
    EXPECT_EQ(teams->GlobalEntries[0]->Name, "Tamers");
    EXPECT_EQ(teams->PlayerPosition, 0);
    EXPECT_FALSE(TeamLeaderboardData::Read(Json::Parse(R"({"Local": []})")));
}

TEST(LeaderboardsTest, FindsAUserByListAndIdOrAnswersMinusOne) {
    Leaderboards boards;
    auto ann = std::make_shared<UserData>("a1", "Ann");
    ann->TeamId = 4;
    // Ann gets a different position in each list, 3, 2 and 1, so the answer tells which list was
    // searched. Her team is found through the shared team id 4.
    boards.PlayersEntries.LocalEntries = {{.UserData = ann, .Position = 3}};
    auto team = std::make_shared<TeamsData>();
    team->TeamId = 4;
    team->Position = 2;
    boards.TeamsEntries.GlobalEntries = {team};
    boards.FriendEntries = {{.UserData = ann, .Position = 1}};

    EXPECT_EQ(boards.GetMyPosition(LeaderboardType::Players, false, ann.get()), 3);
    EXPECT_EQ(boards.GetMyPosition(LeaderboardType::Players, true, ann.get()), -1);
    EXPECT_EQ(boards.GetMyPosition(LeaderboardType::Teams, true, ann.get()), 2);
    EXPECT_EQ(boards.GetMyPosition(LeaderboardType::Friends, true, ann.get()), -1) << "the player alone is no list";
    boards.FriendEntries.push_back({.UserData = std::make_shared<UserData>("me"), .Position = 2});
    EXPECT_EQ(boards.GetMyPosition(LeaderboardType::Friends, true, ann.get()), 1);
    EXPECT_EQ(boards.GetMyPosition(LeaderboardType::Players, true, nullptr), -1);
    // A value outside the enumeration throws, unlike a user who is not found, for whom the answer
    // is -1.
    EXPECT_THROW(boards.GetMyPosition(static_cast<LeaderboardType>(7), true, ann.get()), std::out_of_range);
}

TEST(LeaderboardEntryTest, ThePlayersOwnRowPast100ShowsDots) {
    EXPECT_EQ(LeaderboardEntry::ShownPosition(100, true), "100");
    EXPECT_EQ(LeaderboardEntry::ShownPosition(101, true), "...");
    EXPECT_EQ(LeaderboardEntry::ShownPosition(101, false), "101");
    // Twelve letters are one too many: the first eleven are kept and two dots follow.
    const UserData longName("u", "Abcdefghijkl");
    EXPECT_EQ(LeaderboardEntry::ShownName(&longName), "Abcdefghijk..");
}

class LeaderboardTest : public GameTest {};

TEST_F(LeaderboardTest, AnAnswerPutsThePlayerInByTheirTicketsOrAtTheirPosition) {
    auto& leaderboard = Get<LeaderboardController>();
    Give(CurrencyType::Tickets, 50);
    const std::string me = Get<Library>().Get<MeUserData>()->UserId();
    const auto row = [](std::string id, int tickets) {
        return LeaderboardEntryData{.UserData = std::make_shared<UserData>(id), .Tickets = tickets};
    };
    // The player is not among the rows and joins with 50 tickets, giving 80, 50, 50, 10. The tie
    // with "c" leaves the player third, yet the position stays at the 20 passed in rather than
    // becoming 3.
    auto entries = leaderboard.GetEntries({row("a", 10), row("b", 80), row("c", 50)}, 20);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].UserData->UserId(), "B");
    EXPECT_EQ(entries[1].UserData->UserId(), "C") << "equal counts keep their order";
    EXPECT_TRUE(entries[2].Me);
    EXPECT_EQ(entries[2].Position, 20) << "an appended player below a short list keeps the server's place";

    // Here the answer already holds the player, with 0 tickets. The wallet's count replaces that
    // before sorting, which lifts the player above the 10 of "a", and the position becomes 1
    // instead of the 9 passed in.
    entries = leaderboard.GetEntries({row("a", 10), row(me, 0)}, 9);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].Me);
    EXPECT_EQ(entries[0].Tickets, Balance(CurrencyType::Tickets)) << "the player's own count is the wallet's";
    EXPECT_EQ(entries[0].Position, 1);

    const auto friends = leaderboard.GetFriendEntries();
    ASSERT_EQ(friends.size(), 1u) << "without friends, the player alone";
    EXPECT_TRUE(friends[0].Me);
}

} // namespace
