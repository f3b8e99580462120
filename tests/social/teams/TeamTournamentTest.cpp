/*
 * Plays a team tournament from the scores on the server to the reward in the game. Join puts the
 * player in a team, Score changes the server's standings directly, and a restart or the hub brings
 * them to the client, where TeamTournamentService ranks the team and handles the claim.
 * WatchRewards collects what is paid in Paid, and has to be called after a restart to hear the new
 * run. The first test goes through the claim popup; the second fills the client's own lists and
 * claims without it.
 */
#include "social/teams/tournament/TeamTournamentService.h"

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/CurrencySignals.h"
#include "engine/di/SignalBus.h"
#include "server/Backend.h"
#include "server/features/TeamTournaments.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The whole game against the server's world, in which every team takes part in the weekly tournament.
class TeamTournamentTest : public GameTest {
protected:
    static constexpr int64_t Tamers = 101;
    static constexpr int64_t Painters = 102;
    static constexpr int64_t Day = 24 * 60 * 60;

    TeamTournamentTest() {
        // Only the test's teams score, and the running tournament ends within the day.
        Server().Handout("World").Find("Peers")->Find("Tournament")->Set("Chance", 0);
        const int64_t today = Server().Now().ToUnixTimestamp() / Day;
        // Shifts the weekly cycle so that today is its last day. With today = 20000, Offset is
        // 19994 % 7 = 2, and 20000 - 2 = 19998 leaves 6 when divided by 7, the last of the days 0
        // to 6.
        Server().Handout("TeamTournaments").Set("Offset", (today - 6) % 7);
    }

    /// In this run of the game.
    void WatchRewards() {
        Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
            const CurrencyOperationContext& context = deposit.Operation.Context;
            // Other deposits, such as the reward for joining a team, must stay out of Paid, which
            // is compared whole. An entry reads as place, currency and count, for example "2
            // Energy 6".
            if (context.Context == "tournament_reward")
                Paid.push_back(context.SubContext + " " + ToString(deposit.Operation.Currency.Type) + " " +
                               std::to_string(deposit.Operation.Currency.Count));
        });
    }

    TestServer& Server() { return Device().Server(); }
    TeamTournamentService& Tournaments() { return Get<TeamTournamentService>(); }
    TeamCacheData& Cache() { return *Get<Library>().Get<TeamCacheData>(); }

    // Waits for the answer and for the client to know its team, since the two need not come
    // together. ASSERT_TRUE ends this helper alone when it fails, and the test body goes on.
    void Join(int64_t team) {
        bool answered = false;
        Get<TeamHubCalls>().JoinTeam({.TeamId = team}, [&](auto reply) { answered = reply && reply->Success; });
        ASSERT_TRUE(RunUntil([&] { return answered && Get<TeamsService>().GetMyTeamId() == team; }));
    }
    void Score(int64_t team, int64_t points) {
        ASSERT_TRUE(server::TeamTournaments::Score(Server().Backend(), team, points));
    }
    void ShowTeams() {
        Get<UiOrchestrator>().GoToSection(3);
        ASSERT_TRUE(RunUntil([&] { return Get<SectionsState>().PositionIndex == 3; }));
    }

    std::vector<std::string> Paid;
};

TEST_F(TeamTournamentTest, ATournamentEndedAtPlaceTwoPaysItsSecondRowOnceWhenItsPopupCloses) {
    Join(Tamers);
    // 900 against 500 puts the player's team second. Scored before the restart, so that the new
    // run starts with these standings.
    Score(Painters, 900);
    Score(Tamers, 500);
    Restart();
    WatchRewards();
    const TeamTournamentData* running = Tournaments().GetActiveTournament(false);
    ASSERT_NE(running, nullptr) << "the profile answer announces it, and the player's team takes part";
    const int id = running->Id;
    EXPECT_TRUE(running->Activated);
    EXPECT_EQ(Tournaments().GetTournamentRank(running), 2);

    // The mates' points arrive by the hub while the tournament runs.
    Score(Tamers, 100);
    // 500 + 100 = 600 is still below the 900 of the other team, so the place stays 2 for the
    // claim.
    ASSERT_TRUE(RunUntil([&] { return Tournaments().GetMyTeamTournamentData(id)->Points == 600; }));

    // Stays away until a minute after the end, counted from the server's time and not the
    // device's.
    Away(static_cast<double>(running->ValidUntil - ServerTime::Now().ToUnixTimestamp() + 60));
    ShowTeams();
    TeamTournamentData* ended = Tournaments().GetTeamTournamentDataById(id);
    ASSERT_NE(ended, nullptr);
    const TournamentReward reward = Tournaments().GetTournamentReward(ended, 2);
    EXPECT_EQ(reward.Energy, 6) << "the second row of the table";
    EXPECT_EQ(reward.TeamToken, 12);
    ASSERT_TRUE(Tournaments().TryOpenTournamentClaim(ended));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TeamTournamentClaim); }));
    // Read before the tap, because the claim itself raises the count.
    const int topFinishes = Get<Library>().Get<GameStats>()->TeamTournamentTopFinishCount;
    Tap("TeamTournamentClaim/Collect");
    ASSERT_TRUE(RunUntil([&] { return !Paid.empty(); }));

    // Coins are compared with the reward that was read earlier, while energy and tokens are fixed
    // numbers. The "2" in front is the place.
    EXPECT_THAT(Paid, ElementsAre("2 Coins " + std::to_string(reward.Coins), "2 Energy 6", "2 TeamToken 12"));
    EXPECT_EQ(Get<Library>().Get<GameStats>()->TeamTournamentTopFinishCount, topFinishes + 1);
    ASSERT_THAT(Events("team-tournament-claimed"), testing::SizeIs(1));
    EXPECT_EQ(Events("team-tournament-claimed")[0]["position"], 2);

    // A reload that does not carry the claim yet: the popup stays shut, and the state is claimed again.
    TeamTournamentData* reloaded = Tournaments().GetTeamTournamentDataById(id);
    reloaded->Claimed = false;
    reloaded->AfterClaimBadgeTime = 0;
    // The refusal also has a side effect: it sets Claimed again. Paid still holds three entries at
    // the end, so this second claim pays nothing.
    EXPECT_FALSE(Tournaments().TryOpenTournamentClaim(reloaded));
    EXPECT_TRUE(reloaded->Claimed);
    // The other way to the popup is tried too, with a second in which a window could have opened.
    Tournaments().TryShowTeamTournament();
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TeamTournamentClaim));
    EXPECT_THAT(Paid, testing::SizeIs(3));
}

TEST_F(TeamTournamentTest, ATopFinishIsAPlaceFromOneToTen) {
    Join(Tamers);
    for (const auto& [place, counts] : {std::pair{1, 1}, {10, 1}, {11, 0}}) {
        // The ids 901, 910 and 911 keep the rounds apart, as the lists are not emptied between
        // them.
        const int id = 900 + place;
        TeamTournamentConfigData standings{.Identifier = id};
        // Puts place - 1 teams ahead with 1000 points against 10. For place 11 that is ten teams,
        // 5001 to 5010, and the team with 0 points comes behind.
        for (int ahead = 1; ahead < place; ++ahead)
            standings.Opponents.push_back({.Id = 5000 + ahead, .Points = 1000});
        standings.Opponents.push_back({.Id = Tamers, .Points = 10});
        standings.Opponents.push_back({.Id = 6000, .Points = 0});
        Get<Library>().Get<TeamTournamentConfig>()->Tournaments.push_back(standings);
        // ValidUntil = 1 is one second into the Unix epoch, so the tournament has long ended. The
        // pointer is taken after this push_back, which may move the elements of the vector.
        Cache().Tournaments.push_back({.Id = id, .ValidUntil = 1, .Activated = true});
        TeamTournamentData* tournament = Tournaments().GetTeamTournamentDataById(id);
        ASSERT_EQ(Tournaments().GetTournamentRank(tournament), place);

        const int before = Get<Library>().Get<GameStats>()->TeamTournamentTopFinishCount;
        Tournaments().ClaimTournament(tournament);
        EXPECT_EQ(Get<Library>().Get<GameStats>()->TeamTournamentTopFinishCount, before + counts) << place;
        EXPECT_TRUE(tournament->Claimed);
    }
}

} // namespace
