/*
 * Runs the teams feature of a whole game against a test server and checks both ends: what the
 * service and its cache hold, and which hub calls, deposits, events and alerts come of it. Most
 * tests first go through Join, which waits until reply and service agree on the team, and then act
 * through the service, through pushed signals or by changing the server's data. Outcomes that need
 * the server are awaited with RunUntil, while refusals decided inside the game are checked
 * straight after the call. The cache is shared with the service, so tests write to it to set up a
 * day, a cooldown or an allowance.
 */
#include "social/teams/TeamsService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "engine/ui/Label.h"
#include "net/signals/TeamHubSignals.h"
#include "net/signals/UserStatusChangedReceivedSignal.h"
#include "server/Backend.h"
#include "server/world/World.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsSettings.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/windows/SectionsState.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The whole game against the server's world, whose largest team, "Tile Tamers", is open.
class TeamsServiceTest : public GameTest {
protected:
    // The id that GetMyTeamId reports once Join has succeeded. The invitation test uses 102 for a
    // second team.
    static constexpr int64_t Tamers = 101;

    // Subscribes before a test body runs, so the join reward is already recorded when the first
    // Join returns. Each deposit becomes one line of context, currency and count, such as
    // "join_team_reward Coins 10000".
    TeamsServiceTest() {
        Me = Get<Library>().Get<MeUserData>()->UserId();
        Get<SignalBus>().Subscribe<DepositedCurrency>(this, [this](const DepositedCurrency& deposit) {
            Deposits.push_back(deposit.Operation.Context.Context + " " + ToString(deposit.Operation.Currency.Type) +
                               " " + std::to_string(deposit.Operation.Currency.Count));
        });
    }

    // Looked up on each call and not held, so a call made after Restart does not rest on a
    // reference taken before it.
    TeamsService& Teams() { return Get<TeamsService>(); }
    TeamCacheData& Cache() { return *Get<Library>().Get<TeamCacheData>(); }
    TestServer& Server() { return Device().Server(); }

    // Two things have to come true: the hub's reply reports success, and the service has taken
    // over the team id. The reply alone would let a test go on while the service still holds the
    // old team.
    void Join(int64_t team) {
        bool answered = false;
        Get<TeamHubCalls>().JoinTeam({.TeamId = team}, [&](auto reply) { answered = reply && reply->Success; });
        ASSERT_TRUE(RunUntil([&] { return answered && Teams().GetMyTeamId() == team; })) << Teams().GetMyTeamId();
    }
    /// What the teams screen will do when the player has left.
    void Leave() {
        // The subscription comes before the call, so the signal cannot slip past while the answer
        // is on its way.
        bool kicked = false;
        Get<SignalBus>().Subscribe<IHaveBeenKickedFromTeamSignal>(this, [&] { kicked = true; });
        Get<TeamHubCalls>().LeaveTeam({});
        ASSERT_TRUE(RunUntil([&] { return kicked; }));
        // Done after the signal has come. The tests that follow a Leave expect HasTeam to be false
        // and the team id to be -1.
        Teams().ClearMyTeamCache();
    }
    // Matches any part of a visible label, so the callers can give the fixed start of a text whose
    // end varies, such as a remaining time. They run two frames first to let the alert appear.
    bool Alerted(std::string_view text) const {
        for (const Label* label : Sight(*this).VisibleLabels())
            if (Sight::Reading(*label).find(text) != std::string::npos)
                return true;
        return false;
    }

    std::string Me;
    // In order of arrival, and kept over the whole test unless the test clears it.
    std::vector<std::string> Deposits;
};

TEST_F(TeamsServiceTest, JoiningAnOpenTeamPaysTheJoinRewardOnceAndLeavingAndJoiningAgainPaysNothing) {
    // Taken before joining, so the checks below measure what the reward adds, whatever the player
    // starts with.
    const int64_t coins = Balance(CurrencyType::Coins), lives = Balance(CurrencyType::Energy),
                  rolls = Balance(CurrencyType::Rolls);
    Join(Tamers);
    EXPECT_THAT(Deposits,
                ElementsAre("join_team_reward Coins 10000", "join_team_reward Energy 20", "join_team_reward Rolls 5"));
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 10'000);
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 20);
    EXPECT_EQ(Balance(CurrencyType::Rolls), rolls + 5);
    // The event names all four currencies of the reward, with TeamToken at 0, while the deposits
    // above have no line for the one that pays nothing.
    EXPECT_THAT(Events("team_join_reward"),
                ElementsAre(Json::Object({{"Coins", 10'000}, {"Energy", 20}, {"TeamToken", 0}, {"Rolls", 5}})));
    const auto team = Teams().GetMyTeamCache();
    EXPECT_EQ(team->Name, "Tile Tamers");
    EXPECT_EQ(Get<Library>().Get<MeUserData>()->TeamName, "Tile Tamers");
    // Sorted with std::greater over Tickets, so the member with the most tickets comes first and
    // equal counts are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(*team->Members, std::greater<>(),
                                       [](const TeamMemberData& member) { return member.UserData->Tickets; }));

    Leave();
    EXPECT_FALSE(Teams().HasTeam());
    EXPECT_EQ(Teams().GetMyTeamId(), -1);
    // Deposits was not cleared after the first Join, so a size of 3 means that the second one
    // added no line.
    Join(Tamers);
    EXPECT_THAT(Deposits, testing::SizeIs(3)) << "paid once";
    // After the restart the cache and the service are fetched anew, which shows that the redeemed
    // mark and the team both outlast the running game.
    Restart();
    EXPECT_TRUE(Get<Library>().Get<TeamCacheData>()->JoinTeamRewardRedeemed);
    EXPECT_EQ(Get<TeamsService>().GetMyTeamId(), Tamers) << "the profile answer carries the team";
}

TEST_F(TeamsServiceTest, APleaGainsWhatAMateDonatesOnceAndASecondPleaWaitsForTheCooldown) {
    Join(Tamers);
    Deposits.clear();
    // Ordered before the plea goes out, because the wait for Progress to reach 1 further down
    // depends on this donation.
    Server().OrderPeer("Plead", "Donate", 5);
    bool sent = false;
    // The return value tells whether the request was let through by the game; the callback tells
    // that the server took it. A refused plea, as in the next test, returns true and never calls
    // back.
    ASSERT_TRUE(Teams().RequestEnergy([&] { sent = true; }));
    ASSERT_TRUE(RunUntil([&] { return sent; }));
    EXPECT_GT(Cache().CurrentPlead.Id, 0);
    EXPECT_TRUE(Teams().IsMyEnergyRequestActive());
    EXPECT_FALSE(Teams().CanRequestEnergy());
    EXPECT_EQ(Server().HubCalls("Plead").at(0)["arguments"][0], Json::Object({{"targetAmount", 5}}));

    // Read after the plea was accepted and before the donation is awaited, so the difference of 1
    // is the donation itself.
    const int64_t lives = Balance(CurrencyType::Energy);
    ASSERT_TRUE(RunUntil([&] { return Cache().CurrentPlead.Progress == 1; }, 8));
    EXPECT_EQ(Balance(CurrencyType::Energy), lives + 1);
    EXPECT_THAT(Deposits, ElementsAre("spin_donation Energy 1"));
    ASSERT_THAT(Cache().CurrentPlead.Donors, testing::SizeIs(1));
    // The donor must be one of the world's scripted members, which ties the recorded name to the
    // mate who was ordered to give.
    EXPECT_TRUE(server::World::IsScripted(Server().Backend(), Cache().CurrentPlead.Donors[0].UserId));

    // The history holds the plea as it stands: nothing more to pay, however often it loads.
    for (int load = 0; load < 2; ++load) {
        bool loaded = false;
        // Subscribed again in each pass with a fresh flag, and before the load is asked for, so
        // the second pass cannot be satisfied by the first one's signal.
        Get<SignalBus>().Subscribe<ChatEntriesUpdatedSignals>(this, [&] { loaded = true; });
        Teams().GetTeamHistoryLog(Tamers);
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
    }
    EXPECT_THAT(Deposits, testing::SizeIs(1));
    EXPECT_THAT(Cache().CurrentPlead.Donors, testing::SizeIs(1));

    // A push of another plea, or one older than what was paid, pays nothing.
    Teams().UpdateMyPlead(Cache().CurrentPlead.Id + 1, 4, "someone", false);
    Teams().UpdateMyPlead(Cache().CurrentPlead.Id, 0, "someone", false);
    // The first push carries Id + 1 with a progress of 4, the second the right id with 0, below
    // the 1 already paid. Neither moves Progress, so Deposits keeps its single line.
    EXPECT_EQ(Cache().CurrentPlead.Progress, 1);
    EXPECT_THAT(Deposits, testing::SizeIs(1));

    // Marks the plea as no longer open, which leaves the cooldown as the ground for refusal. An
    // open plea would bring up a different alert, the one checked in the next test.
    Teams().UpdateEnergyRequestState(false);
    EXPECT_FALSE(Teams().RequestEnergy({}));
    Frames(2);
    EXPECT_TRUE(Alerted("You can ask for lives again in")) << "RequestEnergyCooldown";
    // Still the one call from the start of the test: the cooldown is enforced in the game, before
    // anything is sent.
    EXPECT_THAT(Server().HubCalls("Plead"), testing::SizeIs(1));
}

TEST_F(TeamsServiceTest, ARefusedPleaChangesNothingAndAnOpenPleaBlocksTheNext) {
    Join(Tamers);
    Server().RefuseNext("Plead", 1704);
    bool sent = false;
    EXPECT_TRUE(Teams().RequestEnergy([&] { sent = true; }));
    // Waits for the call to reach the server, since a refused plea gives no callback to wait for.
    // The three frames after it leave time for the refusal to come back.
    ASSERT_TRUE(RunUntil([&] { return !Server().HubCalls("Plead").empty(); }));
    Frames(3);
    EXPECT_FALSE(sent);
    EXPECT_TRUE(Teams().CanRequestEnergy()) << "no cooldown";
    EXPECT_FALSE(Teams().IsMyEnergyRequestActive());
    // The id is not 0 even though no plea is active, so a non-zero id alone does not mean that a
    // plea is open.
    EXPECT_NE(Cache().CurrentPlead.Id, 0);

    ASSERT_TRUE(Teams().RequestEnergy([&] { sent = true; }));
    ASSERT_TRUE(RunUntil([&] { return sent; }));
    // Ends the cooldown that the accepted plea started, so that the open plea is what blocks the
    // next request.
    Cache().NextEnergyRequestTime = ServerTime::Now();
    EXPECT_FALSE(Teams().RequestEnergy({}));
    Frames(2);
    EXPECT_TRUE(Alerted("Your last request is still open."));
}

TEST_F(TeamsServiceTest, DonationsFollowTheDailyAllowanceAndTheServersCount) {
    Join(Tamers);
    std::vector<int64_t> pleas;
    // Three different members plead for 5 each, directly in the server's world. The test can then
    // use up one plea and still have an untouched one for the check of the limit.
    Server().Change([&](server::Backend& backend) {
        for (int index = 0; index < 3; ++index)
            pleas.push_back(server::World::Plead(backend, server::World::ScriptedMembers(backend, Tamers)[index], 5));
    });
    // A refresh dated yesterday makes the next donation count as the first of a new day.
    Cache().LastSpinDonationRefresh = ServerTime::Now().AddDays(-1);
    std::vector<bool> answers;
    ASSERT_TRUE(Teams().DonateEnergy(pleas[0], [&](bool ok) { answers.push_back(ok); }));
    // Checked before any frame has run, so the refill to 10 happens inside DonateEnergy itself.
    // The server's answer then brings the count to 9.
    EXPECT_EQ(Cache().RemainingDonations, 10) << "a new day";
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Cache().RemainingDonations, 9) << "as the server counts";
    EXPECT_EQ(Events("teams_donation").at(0), Json::Object({{"EnergyDonated", 1}}));

    // The push of the donation marks the plea as helped; a game that has forgotten it is refused by the server,
    // and remembers it again.
    ASSERT_TRUE(RunUntil([&] { return Teams().AlreadyDonatedToPlea(pleas[0]); }));
    // Takes away the game's own memory of the donation, so the call gets past the local check and
    // returns true. The refusal then arrives through the callback as false.
    Cache().HelpedPleas.clear();
    ASSERT_TRUE(Teams().DonateEnergy(pleas[0], [&](bool ok) { answers.push_back(ok); }));
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
    EXPECT_TRUE(Teams().AlreadyDonatedToPlea(pleas[0]));
    // Now that the plea is remembered again, the call returns false at once and sends nothing.
    EXPECT_FALSE(Teams().DonateEnergy(pleas[0], {}));

    // The second plea has not been helped yet, so an empty allowance is the reason left to turn it
    // down.
    Cache().RemainingDonations = 0;
    EXPECT_FALSE(Teams().DonateEnergy(pleas[1], {}));
    Frames(2);
    EXPECT_TRUE(Alerted("You've helped all you can today.")) << "the limit before the plea";
    // Two calls for four attempts: the donation that succeeded and the one the server refused. The
    // other two were stopped in the game.
    EXPECT_THAT(Server().HubCalls("Donate"), testing::SizeIs(2));
}

TEST_F(TeamsServiceTest, EachBrowseAnswersItsOwnCallerAndAFailureReachesIt) {
    std::vector<std::string> heard;
    // Writes down the sort, the outcome and the number of teams of each answer, with 0 when there
    // is no list, as in "Region false 0".
    const auto note = [&](bool ok, std::shared_ptr<const std::vector<TeamsData>> teams, TeamsFilterType sort) {
        heard.push_back(Format("{} {} {}", ToString(sort), ok, teams ? teams->size() : 0));
    };
    // Both requests are under way at once. The answers may come in either order, so they are told
    // apart by their sort and compared without order.
    Teams().GetTeams(TeamsFilterType::Activity, note);
    Teams().GetTeams(TeamsFilterType::Auto, note);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    // Extra frames after the expected answers, so that a caller who is answered twice would show
    // up as a third entry.
    Frames(10);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("Activity true 12", testing::StartsWith("Auto true ")));

    heard.clear();
    // The failure stays in force until Recover, so the caller hears of it before any repeated
    // request can succeed.
    Server().Force(500, "/teams/browse");
    Teams().GetTeams(TeamsFilterType::Region, note);
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    Frames(10);
    EXPECT_THAT(heard, ElementsAre("Region false 0"));
    EXPECT_FALSE(Events("teams_server_request_error").empty());
    // The request is sent again, and its success still reaches the caller, once.
    Server().Recover();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 30));
    Frames(10);
    EXPECT_THAT(heard, ElementsAre("Region false 0", testing::StartsWith("Region true ")));

    std::vector<std::string> found;
    // The search finds "owl" inside "Night Owls", so it matches part of a name and takes no
    // account of case.
    Teams().GetSearchTeam("owl", [&](bool ok, auto teams) { found.push_back(teams->at(0).Name); });
    ASSERT_TRUE(RunUntil([&] { return !found.empty(); }));
    EXPECT_THAT(found, ElementsAre("Night Owls"));
}

TEST_F(TeamsServiceTest, MemberRowsRankByTicketsAndOfferRemovalByRole) {
    Join(Tamers);
    const auto team = Teams().GetMyTeamCache();
    TeamMemberEntryList rows = Teams().PopulateTeamMembersData(*team);
    ASSERT_EQ(rows.size(), team->Members->size());
    for (size_t index = 0; index < rows.size(); ++index) {
        // Positions count from 1: the row at index 0 holds position 1.
        EXPECT_EQ(rows[index]->Position, static_cast<int>(index) + 1);
        if (index > 0)
            EXPECT_GE(rows[index - 1]->TicketCount, rows[index]->TicketCount);
        EXPECT_FALSE(rows[index]->KickButton) << "a plain member removes nobody";
    }
    const auto mine = std::ranges::find_if(rows, [](const auto& row) { return row->Me; });
    ASSERT_NE(mine, rows.end());
    // The player's own row shows the same number of tickets as the wallet.
    EXPECT_EQ((*mine)->TicketCount, Balance(CurrencyType::Tickets));
    EXPECT_TRUE((*mine)->Online);
    // A plain member can go without the team losing its leader.
    EXPECT_FALSE(Teams().WillTheTeamBeLeftLeaderlessIfILeave());

    // An admin removes plain members only; the owner anyone.
    Teams().SetRoleLocally(Me, TeamMemberRole::Admin);
    for (const auto& row : Teams().PopulateTeamMembersData(*team))
        EXPECT_EQ(row->KickButton, !row->Me && row->Role == TeamMemberRole::Member) << row->User->UserId();
    Teams().SetRoleLocally(Me, TeamMemberRole::Owner);
    for (const auto& row : Teams().PopulateTeamMembersData(*team))
        EXPECT_EQ(row->KickButton, !row->Me);
    // Demotes everyone else who holds a higher role, which leaves the player as the sole owner.
    // Leaving would now take the last leader away.
    for (TeamMemberData& member : *team->Members)
        if (member.UserData->UserId() != Me && member.Role != TeamMemberRole::Member)
            member.Role = TeamMemberRole::Member;
    EXPECT_TRUE(Teams().WillTheTeamBeLeftLeaderlessIfILeave());

    // For the player's own id the service hands out the library's object itself and not a copy,
    // hence the comparison of pointers.
    EXPECT_EQ(Teams().GetUserDataById(Me, true).get(), Get<Library>().Get<MeUserData>().get());
    // The second argument decides about an unknown id: with true the result is null, with false it
    // is user data that carries the id asked for.
    EXPECT_EQ(Teams().GetUserDataById("XX00000000", true), nullptr);
    EXPECT_EQ(Teams().GetUserDataById("XX00000000", false)->UserId(), "XX00000000");
}

TEST_F(TeamsServiceTest, PresencePushesKeepTheOnlineCountAndAMemberWhoLeftCountsForAMinute) {
    Join(Tamers);
    const std::string mate = server::World::ScriptedMembers(Server().Backend(), Tamers).front();
    // Puts the mate online first, so that the count taken next is sure to include them.
    Teams().SetOnlineStatusLocally(mate, true);
    const int online = Teams().GetOnlineMemberCount();
    Get<SignalBus>().Fire(UserStatusChangedReceivedSignal{{.Event = StatusChange::LoggedOff, .UserId = mate}});
    EXPECT_TRUE(Teams().IsUserOnline(mate));
    EXPECT_EQ(Teams().GetOnlineMemberCount(), online);
    // One second over the minute. Until then the mate still reads as online and the count has not
    // moved.
    Seconds(61);
    EXPECT_FALSE(Teams().IsUserOnline(mate));
    EXPECT_EQ(Teams().GetOnlineMemberCount(), online - 1);

    std::vector<std::string> roles;
    Get<SignalBus>().Subscribe<TeamAdminRightsChanged>(this, [&] { roles.push_back("changed"); });
    // No frame runs between the push and the checks, so the role and the signal both follow within
    // Fire.
    Get<SignalBus>().Fire(UserStatusChangedReceivedSignal{{.Event = StatusChange::AdminRightsGranted, .UserId = mate}});
    EXPECT_TRUE(Teams().IsAdmin(mate));
    EXPECT_THAT(roles, ElementsAre("changed"));

    bool kicked = false;
    Get<SignalBus>().Subscribe<IHaveBeenKickedFromTeamSignal>(this, [&] { kicked = true; });
    Get<SignalBus>().Fire(UserStatusChangedReceivedSignal{{.Event = StatusChange::LeftTeam, .UserId = Me}});
    EXPECT_TRUE(kicked) << "the player's own leaving reads as a removal";
    const std::string completed = "Ann hat die Sammlung vervollständigt", shouted = "Ann HAS COMPLETED THE COLLECTION";
    // The German sentence is recognised, while the English one in capitals is not. A null message
    // is answered with false.
    EXPECT_TRUE(Teams().IsThisMessageAboutCompletingASet(&completed));
    EXPECT_FALSE(Teams().IsThisMessageAboutCompletingASet(&shouted));
    EXPECT_FALSE(Teams().IsThisMessageAboutCompletingASet(nullptr));
}

TEST_F(TeamsServiceTest, TheTeamsSectionAnnouncesTheGiftAndRefreshesItsListsWhileItIsShown) {
    Join(Tamers);
    int refreshes = 0, gifts = 0;
    Get<SignalBus>().Subscribe<RefreshTeamsDataSignal>(this, [&] { ++refreshes; });
    Get<SignalBus>().Subscribe<TeamGiftStateChangedSignal>(this, [&] { ++gifts; });
    // Longer than the cache's lifetime, spent while another section is shown. The time is counted
    // but no signal goes out.
    Seconds(static_cast<float>(Get<TeamsSettings>().TeamsCacheTTLSeconds) + 5);
    EXPECT_EQ(refreshes + gifts, 0) << "only counted elsewhere";
    // Moves to the teams section. The lifetime has already run out, so one refresh follows within
    // the next 1.5 seconds instead of after another full wait.
    Get<SectionsState>().PositionIndex = 3;
    Seconds(1.5f);
    EXPECT_EQ(refreshes, 1) << "the time counted elsewhere";
    EXPECT_EQ(gifts, 1);
    Seconds(5);
    EXPECT_EQ(gifts, 1) << "once until it is claimed";
    Get<SectionsState>().PositionIndex = 2;
}

TEST_F(TeamsServiceTest, TheGuardAgainstHastyActionsAndTheAgeOfChatLines) {
    // The first call passes and starts the guard. The second comes in the same frame, well within
    // SpamTimeSeconds, and is held back with an alert.
    EXPECT_FALSE(Teams().CheckUserSpamming());
    EXPECT_TRUE(Teams().CheckUserSpamming());
    Frames(2);
    EXPECT_TRUE(Alerted("Please wait a moment"));
    Seconds(Get<TeamsSettings>().SpamTimeSeconds + 0.1f);
    EXPECT_FALSE(Teams().CheckUserSpamming());

    // Sets the threshold so that the ages below fall on both sides of it: 4 minutes reads as
    // "Now", or as nothing when the flag is false, and 6 minutes as a time ago. A timestamp of 0
    // gives an empty text.
    Get<TeamsSettings>().HideChatMessageTimeIfNewerThanMinutes = 5;
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    EXPECT_EQ(Teams().GetReadableTime(now - 4 * 60, true), "Now");
    EXPECT_EQ(Teams().GetReadableTime(now - 4 * 60, false), "");
    EXPECT_THAT(Teams().GetReadableTime(now - 6 * 60, true), testing::EndsWith(" ago"));
    EXPECT_EQ(Teams().GetReadableTime(int64_t{0}, true), "");
}

TEST_F(TeamsServiceTest, TheFreeGiftComesEveryTwelveHoursInATeam) {
    // Starts at 1 so that the 0 expected below proves that the call writes the value even when it
    // answers false.
    int64_t secondsLeft = 1;
    EXPECT_FALSE(Teams().CanClaimTeamGift(secondsLeft));
    EXPECT_EQ(secondsLeft, 0) << "not in a team";
    Join(Tamers);
    EXPECT_TRUE(Teams().CanClaimTeamGift(secondsLeft));
    std::vector<PlayerCurrency> rewards;
    Teams().GetTeamGiftRewards(rewards);
    ASSERT_THAT(rewards, testing::SizeIs(2)) << "the server's list";
    EXPECT_EQ(rewards[1], (PlayerCurrency{CurrencyType::Energy, 2}));
    Deposits.clear();
    Teams().ClaimTeamGift(rewards);
    EXPECT_THAT(Deposits, testing::Each(testing::StartsWith("team_gift_reward ")));
    EXPECT_FALSE(Teams().CanClaimTeamGift(secondsLeft));
    EXPECT_EQ(secondsLeft, 43'200);
    // Moves the last claim back instead of the clock. Of 43,200 seconds, or 12 hours, 43,199 have
    // then passed and 1 is left; one more second and the gift can be claimed, so the exact end of
    // the wait already counts.
    Cache().LastFreeTeamGift -= 43'199;
    EXPECT_FALSE(Teams().CanClaimTeamGift(secondsLeft));
    EXPECT_EQ(secondsLeft, 1);
    Cache().LastFreeTeamGift -= 1;
    EXPECT_TRUE(Teams().CanClaimTeamGift(secondsLeft));
}

TEST_F(TeamsServiceTest, InvitationsThatCameWhileAwayArriveWithTheProfileOneATeam) {
    Server().Change([&](server::Backend& backend) {
        const std::string owner = server::World::ScriptedMembers(backend, Tamers).front();
        // Written straight into the store, so the running game gets no push and learns of the
        // invitation when it starts again.
        backend.Store.Query("INSERT INTO team_invites (team_id, user_id, inviter_id, time) VALUES (?, ?, ?, 0)",
                            {Tamers, Me, owner});
    });
    Restart();
    auto& teams = Get<TeamsService>();
    // The popup check, or the direct messages' history as it starts, may have taken them already.
    teams.CheckOfflineInvites();
    EXPECT_TRUE(Get<Library>().Get<TeamCacheData>()->OfflineTeamInvites.empty());
    ASSERT_THAT(teams.ReceivedInvites, testing::SizeIs(1));
    // A copy, because the signals below add to ReceivedInvites while this one is still needed.
    const TeamInviteReceivedRequest invite = teams.ReceivedInvites[0];
    EXPECT_EQ(invite.Team.Name, "Tile Tamers");
    EXPECT_FALSE(invite.Inviter.Name.empty());

    TeamInviteReceivedRequest again = invite;
    // A new id with the same team is dropped, and with team 102 it is added. Invitations are
    // therefore told apart by team and not by id.
    again.Id += 100;
    Get<SignalBus>().Fire(TeamInviteReceivedSignal{again});
    EXPECT_THAT(teams.ReceivedInvites, testing::SizeIs(1)) << "one a team";
    again.Team.TeamId = 102;
    Get<SignalBus>().Fire(TeamInviteReceivedSignal{again});
    EXPECT_THAT(teams.ReceivedInvites, testing::SizeIs(2));

    // The date belongs to the first time the invitation was seen. A day later, and after time
    // away, the same id must still give that date.
    const int64_t first = teams.GetInviteDate(invite.Id);
    Server().MoveClock(TimeSpan::FromDays(1));
    Away(30);
    EXPECT_EQ(Get<TeamsService>().GetInviteDate(invite.Id), first);
}

TEST_F(TeamsServiceTest, TheTeamCacheReadsTolerantlyAndWritesItsKeysInOrder) {
    const auto read = [](Json json) { return FromJson<TeamCacheData>(json); };
    // An object where HelpedPleas should be a list is read as no pleas, and a JoinDate of 0 as the
    // present moment. A JoinDate of 1 is taken as it stands.
    const TeamCacheData fresh = read(Json::Object({{"HelpedPleas", Json::Object()}, {"JoinDate", 0}}));
    EXPECT_TRUE(fresh.HelpedPleas.empty());
    EXPECT_EQ(fresh.JoinDate.ToUnixTimestamp(), ServerTime::Now().ToUnixTimestamp());
    EXPECT_EQ(read(Json::Object({{"JoinDate", 1}})).JoinDate.ToUnixTimestamp(), 1);
    EXPECT_FALSE(fresh.IsInTeam());

    TeamCacheData cache;
    cache.MyTeamData->TeamId = 7;
    cache.MyTeamData->OnlineMembers = 4;
    cache.HelpedPleas = {{3}};
    cache.CurrentPlead = {.Id = 5, .Progress = 2, .Donors = {{2, "AB12345678"}}};
    const Json written = ToJson(cache);
    std::vector<std::string> keys;
    for (const JsonMember& member : written.Members())
        keys.push_back(member.Key);
    // The plea is stored as "PleadData", unlike its field CurrentPlead, and the offline
    // invitations are not written at all. Renaming or moving a field in the cache must leave this
    // list unchanged.
    EXPECT_THAT(keys, ElementsAre("NextEnergyRequestTime", "JoinTeamRewardRedeemed", "DailySpinDonations",
                                  "LastSpinDonationRefresh", "MyTeamData", "PleadData", "HelpedPleas",
                                  "LastSeenChatMessageId", "Tournaments", "JoinDate", "LastFreeTeamGift", "PopUpShowed",
                                  "InviteDates"));
    const TeamCacheData back = read(written);
    EXPECT_TRUE(back.IsInTeam());
    EXPECT_EQ(back.MyTeamData->OnlineMembers, 0) << "the online count is not kept";
    // No description was set above, so this is the text a team without one shows.
    EXPECT_EQ(back.MyTeamData->Description(), "Welcome to our team! Match, chat and help each other.");
    EXPECT_EQ(back.CurrentPlead.Donors, cache.CurrentPlead.Donors);
}

} // namespace
