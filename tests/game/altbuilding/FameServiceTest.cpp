/*
 * Covers how fame turns into levels, how it is reported to the test server and how the leaderboard
 * is laid out. Reports run while the game runs, so the tests wait for the last amount sent, which
 * is kept in MeUserData.
 */
#include "game/altbuilding/fame/FameService.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "server/Backend.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

namespace {

class FameServiceTest : public GameTest {
protected:
    int64_t Reported() { return Get<Library>().Get<MeUserData>()->LastFameAmountSentToServer; }

    FameService& Fame = Get<FameService>();
};

// The threshold itself belongs to the new level, one less to the level before, and a negative
// amount to none. The shortened form begins at exactly one million.
TEST_F(FameServiceTest, ALevelBeginsAtItsThreshold) {
    const auto second = Fame.GetFameDataByLevel(2);
    EXPECT_EQ(Fame.GetFameData(second->Fame), second);
    EXPECT_EQ(Fame.GetFameData(second->Fame - 1)->Level, 1);
    EXPECT_EQ(Fame.GetFameData(-1), nullptr);
    Give(CurrencyType::Fame, 999'999);
    EXPECT_EQ(Fame.GetFameAmountString(), "999,999");
    Give(CurrencyType::Fame, 1);
    EXPECT_EQ(Fame.GetFameAmountString(), "1M");
}

TEST_F(FameServiceTest, AGainDuringAReportIsReportedNextAndNothingTwice) {
    Give(CurrencyType::Fame, 10);
    Fame.TrySendFameToServer();
    Give(CurrencyType::Fame, 5);
    // The first report carries the 10 it started with; the 5 gained meanwhile follow in a second
    // one, as the total of 15. Going away afterwards must not cause a third.
    ASSERT_TRUE(RunUntil([&] { return Reported() != 0; }));
    EXPECT_EQ(Reported(), 10);
    ASSERT_TRUE(RunUntil([&] { return Reported() == 15; }));
    Away(1);
    EXPECT_EQ(Device().Server().Requests("PUT", "/input").size(), 2u);
}

TEST_F(FameServiceTest, ARefusedReportCountsAsUnsent) {
    Device().Server().Force(404, "/input");
    Give(CurrencyType::Fame, 10);
    Fame.TrySendFameToServer();
    Seconds(1);
    EXPECT_EQ(Reported(), 0);
}

TEST_F(FameServiceTest, APlayerBelowTheTopIsListedAfterADivider) {
    // Only these rivals: the world's people stand in the list too.
    Device().Server().Backend().Store.Query("DELETE FROM people");
    // The rivals hold 100 to 159 fame, so the player with 10 is in place 61. The 53 rows are the
    // top 50, the divider at index 50 and two more, the last being the player's own.
    for (int rival = 0; rival < 60; ++rival)
        Device().Server().Backend().Store.Query("INSERT INTO fame (UserId, Fame) VALUES (?, ?)", {rival, 100 + rival});
    Give(CurrencyType::Fame, 10);
    ASSERT_TRUE(RunUntil([&] { return Reported() == 10; }));
    ASSERT_TRUE(RunUntil([&] { return !Fame.GetFameLeaderboardData().empty(); }));

    const std::vector<FameOpponent>& rows = Fame.GetFameLeaderboardData();
    ASSERT_EQ(rows.size(), 53u);
    EXPECT_EQ(rows[0].Fame, 159);
    EXPECT_TRUE(rows[50].Divider);
    EXPECT_EQ(rows[50].Pos, 59);
    EXPECT_EQ(rows[52].Myself, 1);
    EXPECT_EQ(Device().Server().Requests("PUT", "/top").size(), 1u);
}

} // namespace
