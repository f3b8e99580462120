/*
 * Runs a whole game server in memory and drives it as games would, through hub calls and HTTP
 * requests, to check which team, plea, chat and direct message calls it accepts and who hears of
 * them. `Join` makes a player with a secret, a profile and an open hub connection; `Call` sends
 * one hub call and reads its answer, while pushes pile up in each player's `Connection`. Expected
 * results come from those answers and pushes, and from rows read straight from the server's
 * database. Time stands still unless a test moves the clock and then advances the server, so both
 * steps are needed before anything timed can happen.
 */
#include "engine/base/Format.h"
#include "engine/net/HubProtocol.h"
#include "engine/system/VirtualClock.h"
#include "server/GameServer.h"
#include "server/Limits.h"
#include "server/Players.h"
#include "server/world/Peers.h"
#include "server/world/World.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

// The server's rules of teams, through the hub's methods and the team endpoints, with the world's teams and mates.

namespace {

using testing::ElementsAre;
using Role = server::World::Role;

/// A player's hub connection, which notes each push and each answer.
class Connection final : public server::HubPeer {
public:
    // One message may carry several records, so it is split before each is read. Pushes and
    // answers land in separate stores; a record of another type is dropped.
    void Send(std::string message) override {
        for (const std::string& record : HubProtocol::TakeRecords(message)) {
            // A record that is not JSON becomes an empty value here, so it ends up in neither
            // store.
            const Json frame = Json::TryParse(record).value_or(Json());
            const auto type = HubProtocol::TypeOf(frame);
            // Only the first argument of a push is kept, which is the one the tests read.
            if (type == HubProtocol::MessageType::Invocation)
                Pushes.emplace_back(frame["target"].TryString(), frame["arguments"][0]);
            else if (type == HubProtocol::MessageType::Completion)
                Answers[frame["invocationId"].TryString()] = frame.Has("error") ? frame : frame["result"];
        }
    }
    // Does nothing, so what was noted stays readable, and a test does not notice if the server
    // closes the connection.
    void Close() override {}

    /// Of that method, in order.
    std::vector<Json> PushesOf(std::string_view method) const {
        // The result is a copy made at the time of the call. A test that wants later pushes has to
        // ask again.
        std::vector<Json> found;
        for (const auto& [name, argument] : Pushes)
            if (name == method)
                found.push_back(argument);
        return found;
    }

    // Never cleared, so counts run from the player's joining: a second message makes the size 2,
    // not 1.
    std::vector<std::pair<std::string, Json>> Pushes;
    // By invocation id. `Call` gives each call of a test a number of its own, so no answer
    // overwrites another.
    std::map<std::string, Json> Answers;
};

// Copies of a player share one connection through `Hub`. The device id and the secret identify the
// player in requests; the user id is what the server returned for the first upload and is how
// others name the player.
struct Player {
    std::string Device;
    std::string Secret;
    std::string UserId;
    std::shared_ptr<Connection> Hub;
};

class TeamHubTest : public testing::Test {
protected:
    TeamHubTest() { Server.Advance(); }

    // Tests use this to read the server's state between calls. Changes to the world are mostly
    // made inside `Server.Change` instead.
    server::Backend& Backend() { return Server.Current(); }

    // The order matters: the first request names the device without a secret and is answered with
    // one, the upload under that secret yields the user id, and the hub is opened with the secret
    // alone. The device id doubles as the user name, so two joins in one test need different
    // device ids.
    Player Join(std::string device, int64_t tickets = 0) {
        Player player{std::move(device)};
        // The answer's headers are put into a request only to use its lookup by name.
        player.Secret =
            server::Request{.Headers =
                                Server.Handle({"GET", "/api/time/", {{"X-Spinner-MpId", player.Device}}, ""}).Headers}
                .Header(server::Players::SecretHeader);
        const Json profile = Json::Object({{"SerializedAt", 1},
                                           {"UserData", Json::Object({{"UserName", player.Device}})},
                                           {"Currencies", Json::Object({{"Tickets", tickets}})}});
        player.UserId = Json::Parse(Put(player, "/api/profiles/", profile).Body)["UserId"].TryString();
        player.Hub = std::make_shared<Connection>();
        // Expects no refusal. The handshake then has to come before the first invocation on the
        // connection.
        EXPECT_FALSE(
            Server.OpenHub({"GET", "/ws/realtime", {{server::Players::SecretHeader, player.Secret}}, ""}, player.Hub));
        Server.HubReceived(*player.Hub, HubProtocol::HandshakeRequest());
        return player;
    }
    server::Answer Put(const Player& player, const std::string& path, const Json& body) {
        return Server.Handle({"PUT",
                              path,
                              {{"X-Spinner-MpId", player.Device}, {server::Players::SecretHeader, player.Secret}},
                              body.ToText()});
    }
    /// The envelope of one call of a hub method.
    Json Call(const Player& player, std::string_view method, Json argument) {
        // The argument passes through `WireKeys`, whereas `Put` sends its body as written. Hub
        // answers and pushes are therefore read with names such as "teamId", and those of the
        // endpoints with "TeamId".
        const std::string id = std::to_string(++_calls);
        Server.HubReceived(*player.Hub, HubProtocol::Invocation(method, HubProtocol::WireKeys(argument), id));
        // The answer must have arrived by the time `HubReceived` returns: `at` throws for an id
        // without one, which fails the test at the call rather than at a later check.
        return player.Hub->Answers.at(id);
    }
    /// The code of a refusal, or 1.
    int64_t Code(const Player& player, std::string_view method, Json argument = Json::Object()) {
        // Tests compare with 1 for a call that went through. That says nothing about how it went
        // through: a join that only became a request has an accepted call too, and differs in its
        // inner result.
        return Call(player, method, std::move(argument))["code"].TryLong();
    }
    // 0 for a player in no team, which includes one whose request to join is still open.
    int64_t TeamOf(const Player& player) { return server::World::TeamOf(Backend(), player.UserId); }
    // Goes second by second and advances the server at each, so that things due at different
    // moments happen in their order. Moving the clock by a whole day and advancing once gives the
    // server a single step instead.
    void Seconds(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Clock.Advance(TimeSpan::FromSeconds(1));
            Server.Advance();
        }
    }
    int64_t TeamNamed(const std::string& name) {
        return Backend().Store.QueryOne("SELECT team_id FROM teams WHERE name = ?", {name})["team_id"].TryLong();
    }
    // The order by user id makes the pick the same for the same data, where a query without it
    // could return any member of that role.
    std::string Scripted(int64_t team, server::World::Role role) {
        return Backend()
            .Store
            .QueryOne("SELECT user_id FROM team_members WHERE team_id = ? AND role = ? ORDER BY user_id",
                      {team, static_cast<int>(role)})["user_id"]
            .TryString();
    }

    // Declared before the server, which is constructed with it; members are initialised in the
    // order of their declaration.
    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
    int _calls = 0;
    // The world's team "Tile Tamers", which is open to everyone and starts with twelve members.
    static constexpr int64_t Tamers = 101;
};

TEST_F(TeamHubTest, AnOpenTeamTakesAPlayerAtOnceAndTheyHearTheirOwnJoiningAndLeaving) {
    const Player ann = Join("ann"), bob = Join("bob");
    // The inner result tells how the join ended: 1 is a member at once, 2 is a request that waits
    // for an admin.
    EXPECT_EQ(Call(ann, "JoinTeam", Json::Object({{"TeamId", Tamers}}))["result"]["result"], 1);
    EXPECT_EQ(TeamOf(ann), Tamers);
    EXPECT_EQ(ann.Hub->PushesOf("UserStatusChanged").at(0)["event"], 3);
    EXPECT_EQ(Code(ann, "JoinTeam", Json::Object({{"TeamId", 102}})), 1710) << "one team at a time";
    // 1705 answers a team id that does not exist, and 1704 a call that needs a team from a player
    // who has none.
    EXPECT_EQ(Code(bob, "JoinTeam", Json::Object({{"TeamId", 999}})), 1705);
    EXPECT_EQ(Code(bob, "LeaveTeam"), 1704);

    EXPECT_EQ(Code(ann, "LeaveTeam"), 1);
    EXPECT_EQ(TeamOf(ann), 0);
    EXPECT_EQ(ann.Hub->PushesOf("UserStatusChanged").back()["event"], 4) << "read by the game as a removal";
    // Leaving bars nobody from coming back, unlike a ban, after which the same call is refused
    // with 1715.
    EXPECT_EQ(Code(ann, "JoinTeam", Json::Object({{"TeamId", Tamers}})), 1) << "and again";
}

TEST_F(TeamHubTest, AClosedTeamTurnsAJoinIntoARequestThatAnAdminAnswers) {
    const int64_t owls = TeamNamed("Night Owls");
    const Player poor = Join("poor", 10), rich = Join("rich", 500);
    EXPECT_EQ(Code(poor, "JoinTeam", Json::Object({{"TeamId", owls}})), 1701) << "too few tickets";
    // Orders the scripted admins to accept a join request after 30 seconds. It is given before the
    // request is made, so that it governs this one.
    Server.Change([](server::Backend& backend) { server::Peers::Command(backend, {"JoinRequest", "Accept", 30}); });
    EXPECT_EQ(Call(rich, "JoinTeam", Json::Object({{"TeamId", owls}}))["result"]["result"], 2);
    EXPECT_EQ(TeamOf(rich), 0);
    // An open request is not a membership, as the team above is still 0, yet it blocks a second
    // request to the same team.
    EXPECT_EQ(Code(rich, "JoinTeam", Json::Object({{"TeamId", owls}})), 1734) << "asked already";
    // Just as many seconds as the order named, so the acceptance has to come with the last step
    // and not later.
    Seconds(30);
    EXPECT_EQ(TeamOf(rich), owls);
    EXPECT_THAT(rich.Hub->PushesOf("UserStatusChanged").back()["event"], 3);
}

TEST_F(TeamHubTest, ATeamHoldsFiftyMembers) {
    Server.Change([](server::Backend& backend) {
        // Fills the team directly in the world, without hub connections, each time with a new
        // scripted player. From the team's twelve this adds 38, and the loop stops at 50, so the
        // next player to ask is one too many.
        for (int64_t count = server::World::MemberCount(backend, Tamers); count < 50; ++count)
            server::World::Join(backend, Tamers, server::World::Newcomer(backend));
    });
    const Player late = Join("late");
    EXPECT_EQ(Code(late, "JoinTeam", Json::Object({{"TeamId", Tamers}})), 1703);
    EXPECT_EQ(server::World::MemberCount(Backend(), Tamers), 50);
}

TEST_F(TeamHubTest, RolesDecideWhoRemovesWhomAndAnOwnerWhoLeavesHandsTheTeamOn) {
    Player owner = Join("owner"), admin = Join("admin"), member = Join("member");
    // Join type 2 is an open team and 1 one that takes requests. The team has to be open here, as
    // the admin and the member join it below without anyone's consent.
    const int64_t team =
        Call(owner, "CreateTeam",
             Json::Object({{"Name", "Fresh Paint"}, {"Badge", "3"}, {"JoinType", 2}}))["result"]["teamId"]
            .TryLong();
    ASSERT_GT(team, 0);
    // Uniqueness ignores case, as "fresh paint" meets "Fresh Paint". The admin is in no team yet,
    // so neither refusal comes from already having one. The two letters of "ab" are too few for a
    // name.
    EXPECT_EQ(Code(admin, "CreateTeam", Json::Object({{"Name", "fresh paint"}})), 1709) << "names are unique";
    EXPECT_EQ(Code(admin, "CreateTeam", Json::Object({{"Name", "ab"}})), 1707);
    for (const Player* player : {&admin, &member})
        Call(*player, "JoinTeam", Json::Object({{"TeamId", team}}));
    // 1706 is the refusal for a lack of rights. The same call from the owner goes through right
    // after, so it is the caller's role that decides and not the argument.
    EXPECT_EQ(Code(member, "GrantAdminRights", Json::Object({{"MemberUserId", admin.UserId}})), 1706);
    EXPECT_EQ(Code(owner, "GrantAdminRights", Json::Object({{"MemberUserId", admin.UserId}})), 1);
    // Read from the member's connection and not from the admin's: a change of role is pushed to
    // the rest of the team as well.
    EXPECT_EQ(member.Hub->PushesOf("UserStatusChanged").back()["event"], 10);
    EXPECT_EQ(Code(member, "BanFromTeam", Json::Object({{"UserId", admin.UserId}})), 1706);
    // An admin may edit the team, although not its owner. From here on it takes requests only,
    // which also matters for the banned member's attempt below.
    EXPECT_EQ(Code(admin, "EditTeam", Json::Object({{"Name", "Fresher Paint"}, {"JoinType", 1}})), 1);
    EXPECT_EQ(Backend().Store.QueryOne("SELECT type FROM teams WHERE team_id = ?", {team})["type"], 1);

    // The banned player hears event 4, the same as for leaving. The ban outlasts the removal: the
    // next join is refused with 1715 and does not become a request, although the team now takes
    // those.
    EXPECT_EQ(Code(admin, "BanFromTeam", Json::Object({{"UserId", member.UserId}})), 1);
    EXPECT_EQ(member.Hub->PushesOf("UserStatusChanged").back()["event"], 4);
    EXPECT_EQ(Code(member, "JoinTeam", Json::Object({{"TeamId", team}})), 1715) << "banned";

    // The admin is the only one left and so inherits the team. Event 12 tells of the new owner, as
    // 10 told of the new admin.
    EXPECT_EQ(Code(owner, "LeaveTeam"), 1);
    EXPECT_EQ(server::World::RoleIn(Backend(), team, admin.UserId), Role::Owner);
    EXPECT_EQ(admin.Hub->PushesOf("UserStatusChanged").back()["event"], 12);
    // An owner's leaving needs an heir. Alone in the team there is none, so the call is refused
    // and the team has to be deleted instead.
    EXPECT_EQ(Code(admin, "LeaveTeam"), 1732) << "the last member deletes the team instead";
    EXPECT_EQ(Code(admin, "DeleteTeam"), 1);
    EXPECT_EQ(TeamOf(admin), 0);
}

TEST_F(TeamHubTest, AnOwnerWhoDeletesTheirProfileHandsTheTeamOnAndTheLastOneClosesIt) {
    // Part of the path is read from the server's own data, so the test follows whatever value is
    // set there.
    const auto wipe = [&](const Player& player) {
        const std::string segment = Backend().Data.Get("Service")["HiddenSegment"].TryString();
        EXPECT_EQ(Put(player, "/api/" + segment + "/delete-profile/", Json::Object()).Status, 200);
    };
    // Who joins after the owner, in order, and who of them becomes an admin; the heir is an index into them.
    struct Case {
        // In the order of joining, which decides the heir when there is no admin.
        std::vector<std::string> Members;
        // An index into `Members`, or -1 for a team without an admin.
        int Admin;
        // An index into `Members`, or -1 when nobody is left to inherit.
        int Heir;
    };
    // Without an admin the longest member inherits, so m1 comes before m2. An admin goes first
    // even when they joined later, so a2 comes before m1. An owner alone leaves no heir, and the
    // team closes.
    for (const Case& test : {Case{{"m1", "m2"}, -1, 0}, Case{{"m1", "a2"}, 1, 1}, Case{{}, -1, -1}}) {
        // Gives the cases the tags "2", "2a" and "0". They share one server, where a repeated
        // device id would be the same player and a repeated team name would be refused.
        const std::string tag = Format("{}", test.Members.size()) + (test.Admin < 0 ? "" : "a");
        const Player owner = Join("owner" + tag);
        const int64_t team =
            Call(owner, "CreateTeam", Json::Object({{"Name", "Paint " + tag}, {"JoinType", 2}}))["result"]["teamId"]
                .TryLong();
        std::vector<Player> members;
        for (const std::string& name : test.Members) {
            members.push_back(Join(name + tag));
            // Gives every member a joining time of their own, so that the longest membership does
            // not rest on a tie.
            Seconds(1);
            Call(members.back(), "JoinTeam", Json::Object({{"TeamId", team}}));
        }
        // Only the owner can grant the right, so this has to happen before the owner's profile is
        // wiped.
        if (test.Admin >= 0)
            Call(owner, "GrantAdminRights", Json::Object({{"MemberUserId", members[test.Admin].UserId}}));
        wipe(owner);
        if (test.Heir < 0) {
            EXPECT_TRUE(Backend().Store.QueryOne("SELECT 1 FROM teams WHERE team_id = ?", {team}).IsNull())
                << "a team with no member is closed";
            continue;
        }
        const Player& heir = members[test.Heir];
        EXPECT_EQ(server::World::RoleIn(Backend(), team, heir.UserId), Role::Owner) << tag;
        EXPECT_EQ(heir.Hub->PushesOf("UserStatusChanged").back()["event"], 12) << tag;
        // Holding the role is not enough; the heir must also be able to use it, as an owner can.
        EXPECT_EQ(Code(heir, "EditTeam", Json::Object({{"Name", "Paint " + tag + " b"}, {"JoinType", 1}})), 1) << tag;
        // The others have to go first: the heir's own leaving is refused only because nobody else
        // is in the team. The comparison is by address, which works because `heir` refers into
        // this same vector.
        for (const Player& member : members)
            if (&member != &heir)
                EXPECT_EQ(Code(member, "LeaveTeam"), 1) << tag;
        EXPECT_EQ(Code(heir, "LeaveTeam"), 1732) << tag;
        EXPECT_EQ(Code(heir, "DeleteTeam"), 1) << tag;
    }
}

TEST_F(TeamHubTest, PleasReachTheirSenderAndDonationsKeepToTheDaysAllowanceButNotForOnesOwnPlea) {
    Player ann = Join("ann"), bob = Join("bob");
    for (const Player* player : {&ann, &bob})
        Call(*player, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    // Keeps the scripted mates from giving to pleas, so that the progress below comes from Bob and
    // Ann alone.
    Server.Change([](server::Backend& backend) { server::Peers::Command(backend, {"Plead", "Ignore"}); });
    const int64_t plea = Call(ann, "Plead", Json::Object({{"TargetAmount", 5}}))["result"]["pleadId"].TryLong();
    ASSERT_EQ(ann.Hub->PushesOf("PleadUpdated").size(), 1u) << "echoed";
    EXPECT_EQ(ann.Hub->PushesOf("PleadUpdated")[0]["id"], plea);

    // The day's limit comes with the call. One given out of two leaves one.
    const Json given = Call(bob, "Donate", Json::Object({{"PleadId", plea}, {"Amount", 1}, {"DonationLimit", 2}}));
    EXPECT_EQ(given["result"]["remainingDonations"], 1);
    EXPECT_EQ(bob.Hub->PushesOf("PleadUpdated").back()["progress"], 1) << "the donor hears it too";
    // A player gives to a plea once, so a second gift is refused with 1729 although Bob still has
    // a donation left today. A plea that does not exist is 1711.
    EXPECT_EQ(Code(bob, "Donate", Json::Object({{"PleadId", plea}})), 1729);
    EXPECT_EQ(Code(bob, "Donate", Json::Object({{"PleadId", 12345}})), 1711);

    // The player's own plea is filled by the game itself, at no cost of the day's donations.
    EXPECT_EQ(
        Call(ann, "Donate",
             Json::Object({{"PleadId", plea}, {"Amount", 9}, {"DonationLimit", 2}}))["result"]["remainingDonations"],
        2);
    // Bob gave one of the five, so of Ann's nine only four count: 1 + 4 = 5.
    EXPECT_EQ(ann.Hub->PushesOf("PleadUpdated").back()["progress"], 5) << "no more than it lacks";

    std::vector<int64_t> others;
    Server.Change([&](server::Backend& backend) {
        // One plea for each scripted mate, made directly in the world, so that Bob has pleas he
        // has not given to yet.
        for (const std::string& mate : server::World::ScriptedMembers(backend, Tamers))
            others.push_back(server::World::Plead(backend, mate, 5));
    });
    // This is Bob's second gift of the day and uses up his two; the third is refused with 1719,
    // although its plea is open.
    EXPECT_EQ(Code(bob, "Donate", Json::Object({{"PleadId", others[0]}, {"DonationLimit", 2}})), 1);
    EXPECT_EQ(Code(bob, "Donate", Json::Object({{"PleadId", others[1]}, {"DonationLimit", 2}})), 1719);
    Clock.Advance(TimeSpan::FromDays(1));
    Server.Advance();
    int64_t fresh = 0;
    Server.Change([&](server::Backend& backend) {
        // Made after the day has changed, by a third mate, so that Bob's used-up allowance is the
        // only thing that could stand in the way.
        fresh = server::World::Plead(backend, server::World::ScriptedMembers(backend, Tamers)[2], 5);
    });
    EXPECT_EQ(Code(bob, "Donate", Json::Object({{"PleadId", fresh}, {"DonationLimit", 2}})), 1) << "a new day";

    // A second plea closes the first.
    const int64_t second = Call(bob, "Plead", Json::Object({{"TargetAmount", 5}}))["result"]["pleadId"].TryLong();
    const int64_t third = Call(bob, "Plead", Json::Object({{"TargetAmount", 5}}))["result"]["pleadId"].TryLong();
    // The closed plea keeps its row with a mark, yet a donation to it is answered with 1711, the
    // same as for an id that never existed.
    EXPECT_EQ(Backend().Store.QueryOne("SELECT deleted FROM pleas WHERE id = ?", {second})["deleted"], 1);
    EXPECT_EQ(Code(ann, "Donate", Json::Object({{"PleadId", second}})), 1711);
    EXPECT_EQ(Code(ann, "Donate", Json::Object({{"PleadId", third}})), 1);
}

TEST_F(TeamHubTest, EventPointsAndInvitationsReachThoseTheyConcern) {
    Player ann = Join("ann"), bob = Join("bob");
    Call(ann, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    // 0 would mean that no team chest runs, and the checks below would then be about no event at
    // all.
    const int64_t chest = server::World::RunningTeamChest(Backend());
    ASSERT_NE(chest, 0);
    // Reports add up: 7 + 3 = 10. The zero is refused and changes nothing, so the last push still
    // says 10, for Ann and for the team, in which only she has points.
    EXPECT_EQ(Code(ann, "UpdateEventProgress", Json::Object({{"EventId", chest}, {"DeltaPoints", 7}})), 1);
    EXPECT_EQ(Code(ann, "UpdateEventProgress", Json::Object({{"EventId", chest}, {"DeltaPoints", 3}})), 1);
    EXPECT_EQ(Code(ann, "UpdateEventProgress", Json::Object({{"EventId", chest}, {"DeltaPoints", 0}})), 1727);
    EXPECT_EQ(ann.Hub->PushesOf("TeamEventUpdated").back(),
              Json::Object({{"eventId", chest}, {"userId", ann.UserId}, {"teamPoints", 10}, {"userPoints", 10}}));

    const Json invited = Call(ann, "InviteToTeam", Json::Object({{"UserId", bob.UserId}}));
    const int64_t invite = invited["result"]["inviteId"].TryLong();
    ASSERT_GT(invite, 0);
    EXPECT_EQ(bob.Hub->PushesOf("TeamInviteReceived").at(0)["team"]["teamId"], Tamers);
    // One open invitation for each player and team: the second is refused with 1731. Once Bob is a
    // member, the same call gets 1710 instead, as he already has a team.
    EXPECT_EQ(Code(ann, "InviteToTeam", Json::Object({{"UserId", bob.UserId}})), 1731);
    const Json teams =
        Json::Parse(Server
                        .Handle({"GET",
                                 "/api/profiles/",
                                 {{"X-Spinner-MpId", bob.Device}, {server::Players::SecretHeader, bob.Secret}},
                                 ""})
                        .Body)["TeamsInfo"];
    EXPECT_EQ(teams["Invites"][0]["Inviter"]["UserId"], ann.UserId);
    // The field is absent for a player without a team, and the invitations are listed all the
    // same.
    EXPECT_FALSE(teams.Has("Team")) << "bob has no team";
    EXPECT_EQ(Code(bob, "DeleteInvite", Json::Object({{"InviteId", invite}})), 1);
    // The first call removed the invitation, so the same id is now unknown.
    EXPECT_EQ(Code(bob, "DeleteInvite", Json::Object({{"InviteId", invite}})), 1728);
    Call(bob, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    EXPECT_EQ(Code(ann, "InviteToTeam", Json::Object({{"UserId", bob.UserId}})), 1710);
}

/// Points and milestones count only for a team event that runs, and a report holds what the game's bingo spends in
/// one batch at most; the points of runs that have ended go.
TEST_F(TeamHubTest, OnlyRunningTeamEventsTakePointsAndMilestonesAndAReportHoldsOneBatch) {
    Player ann = Join("ann"), bob = Join("bob");
    for (const Player* player : {&ann, &bob})
        Call(*player, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    const int64_t chest = server::World::RunningTeamChest(Backend());
    const auto points = [&](int64_t event) {
        return Code(ann, "UpdateEventProgress", Json::Object({{"EventId", event}, {"DeltaPoints", 5}}));
    };
    const auto milestone = [&](int64_t event) {
        return Code(ann, "ReachEventMilestone", Json::Object({{"EventId", event}, {"Count", 666}}));
    };
    // An arbitrary id, both neighbours of the chest's and 0, so that neither a nearby id nor an
    // empty one passes for the running event.
    for (const int64_t other : {int64_t{9}, chest - 1, chest + 1, int64_t{0}}) {
        EXPECT_EQ(points(other), 1737) << other;
        EXPECT_EQ(milestone(other), 1737) << other;
    }
    // Bob is the witness here: a refused report must not reach the mates either.
    EXPECT_THAT(bob.Hub->PushesOf("TeamEventUpdated"), testing::IsEmpty());
    EXPECT_THAT(bob.Hub->PushesOf("EventMilestoneReached"), testing::IsEmpty());
    // A report is refused whole when it is too large, not cut down to the limit. The refused one
    // adds nothing and the next, of 100, is taken.
    EXPECT_EQ(Code(ann, "UpdateEventProgress", Json::Object({{"EventId", chest}, {"DeltaPoints", 100'000}})), 1727);
    EXPECT_EQ(Code(ann, "UpdateEventProgress", Json::Object({{"EventId", chest}, {"DeltaPoints", 100}})), 1);
    EXPECT_EQ(milestone(chest), 1);
    EXPECT_EQ(bob.Hub->PushesOf("EventMilestoneReached").at(0)["eventId"], chest);

    // A team bingo that the events list runs too, beside the chest.
    Server.Change([](server::Backend& backend) {
        // Runs until 60 seconds from now, so the wait of 61 below goes just past its end.
        backend.Data.Edit("SpecialEvents")
            .Add(Json::Object(
                {{"Type", 45}, {"Identifier", 45000}, {"StartedAt", 0}, {"ValidUntil", backend.Now + 60}}));
    });
    EXPECT_EQ(points(45000), 1);
    EXPECT_EQ(points(chest), 1) << "the bingo's points stay";
    const auto rows = [&](int64_t event) {
        return Backend()
            .Store.QueryOne("SELECT count(*) AS n FROM team_event_points WHERE event_id = ?", {event})["n"]
            .TryLong();
    };
    EXPECT_EQ(rows(45000), 1);
    // Ann has reported twice for the chest by now, 100 and then 5, and still has one row, as
    // reports add to the row that is there.
    EXPECT_EQ(rows(chest), 1);
    Seconds(61);
    EXPECT_EQ(points(45000), 1737) << "once it ends";
    EXPECT_EQ(points(chest), 1);
    // Checked after the chest has taken points once more: the ended event's row is gone, while the
    // running one goes on.
    EXPECT_EQ(rows(45000), 0) << "and its points go";
}

/// Every field of a chat line has its bound, and a team keeps the newest of its chat, pleas and news, as many as its
/// history shows, so that one member's flood fills no more than `Limits::TeamBytes`.
TEST_F(TeamHubTest, AChatLineIsBoundedInEveryFieldAndATeamKeepsItsNewestLines) {
    Player ann = Join("ann"), bob = Join("bob");
    for (const Player* player : {&ann, &bob})
        Call(*player, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    const auto chat = [&](const std::string& message, const std::string& details, int64_t type = 0) {
        return Code(ann, "SendChat", Json::Object({{"Message", message}, {"Details", details}, {"Type", type}}));
    };
    // One value far over the limit and then each field just one character over it, so that the
    // exact bound is tested too.
    EXPECT_EQ(chat("hi", std::string(512 * 1024, 'd')), 1727);
    EXPECT_EQ(chat("hi", std::string(server::Limits::ChatDetailsCharacters + 1, 'd')), 1727);
    EXPECT_EQ(chat(std::string(server::Limits::ChatCharacters + 1, 'm'), ""), 1727);
    // Types run from 0 to 3: 4 and -1 fall just outside, and 3 is accepted below.
    EXPECT_EQ(chat("hi", "", 4), 1727);
    EXPECT_EQ(chat("hi", "", -1), 1727);
    EXPECT_THAT(bob.Hub->PushesOf("ChatUpdated"), testing::IsEmpty()) << "nothing refused is pushed";
    EXPECT_EQ(chat("need a sofa", "", 3), 1);

    // Bob gives to a mate's plea today, which keeps counting against his allowance however many pleas follow.
    int64_t mates = 0;
    Server.Change([&](server::Backend& backend) {
        mates = server::World::Plead(backend, server::World::ScriptedMembers(backend, Tamers)[0], 5);
    });
    // With a limit of 1 this spends Bob's whole allowance for today. The refusal at the end of the
    // test rests on this gift still being on record.
    ASSERT_EQ(Code(bob, "Donate", Json::Object({{"PleadId", mates}, {"DonationLimit", 1}})), 1);

    // The size of the database as pages times bytes per page, which also counts pages that are
    // free again.
    const auto size = [&] {
        const Json pages = Backend().Store.QueryOne("PRAGMA page_count");
        return pages["page_count"].TryLong() * Backend().Store.QueryOne("PRAGMA page_size")["page_size"].TryLong();
    };
    const int64_t before = size();
    // Each of these characters takes four bytes in UTF-8, so the text is as long as the limit on
    // characters allows and four times as many bytes. That makes it the worst case for the room a
    // line takes.
    const std::string widest = [] {
        std::string text;
        for (size_t character = 0; character < server::Limits::ChatCharacters; ++character)
            text += "\U0001F600";
        return text;
    }();
    // Twice as many rounds as a team keeps lines, so at least half of what is written has to go.
    constexpr int Flood = 2 * server::Limits::TeamLines;
    for (int line = 0; line < Flood; ++line) {
        // The last line has a text of its own, which shows further down that the newest lines are
        // the ones kept.
        ASSERT_EQ(
            chat(line + 1 == Flood ? "the last" : widest, std::string(server::Limits::ChatDetailsCharacters, 'd')), 1);
        Call(ann, "Plead", Json::Object({{"TargetAmount", 5}}));
        // Leaving and joining write two lines of team news a round. Ann has to be back in the team
        // before the next round's chat.
        Call(ann, "LeaveTeam", Json::Object());
        Call(ann, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    }
    // A table's name cannot be bound as a parameter, so it is put into the text; the team id is
    // bound.
    const auto rows = [&](const char* table) {
        return Backend()
            .Store.QueryOne(Format("SELECT count(*) AS n FROM {} WHERE team_id = ?", table).c_str(), {Tamers})["n"]
            .TryLong();
    };
    EXPECT_EQ(rows("team_chat"), server::Limits::TeamLines);
    EXPECT_EQ(rows("team_status"), server::Limits::TeamLines);
    // One over the limit: a plea given to today is kept beyond the newest ones, since the day's
    // allowance is still counted from it.
    EXPECT_EQ(rows("pleas"), server::Limits::TeamLines + 1) << "and the one that Bob gave to";
    // Allows a quarter more than the limit for what the database itself takes up beside the lines.
    EXPECT_LE(size() - before, static_cast<int64_t>(server::Limits::TeamBytes / 4 * 5));
    const Json history = Json::Parse(Put(bob, "/api/teams/history/", Json::Object({{"TeamId", Tamers}})).Body);
    EXPECT_EQ(history["Result"]["ChatLog"].Items().back()["Message"], "the last");

    int64_t other = 0;
    Server.Change([&](server::Backend& backend) {
        other = server::World::Plead(backend, server::World::ScriptedMembers(backend, Tamers)[1], 5);
    });
    // The flood of pleas did not give Bob his allowance back.
    EXPECT_EQ(Code(bob, "Donate", Json::Object({{"PleadId", other}, {"DonationLimit", 1}})), 1719);
}

/// What is not text, such as control characters, marks that turn the text's direction, invisible characters and
/// piles of diacritics, stays out of names, descriptions and chat; and names that read the same are twins.
TEST_F(TeamHubTest, NamesDescriptionsAndChatKeepToTextAndNamesThatReadTheSameAreTwins) {
    Player ann = Join("ann"), bob = Join("bob");
    // A letter under ten combining marks, more than a text may pile up. It comes out with four of
    // them wherever it is stored or pushed.
    const std::string zalgo = "Z\u0335\u0335\u0335\u0335\u0335\u0335\u0335\u0335\u0335\u0335ed";
    // Each name comes with its expected code. For 1707 too little is left to read once invisible
    // characters are gone, and the accented "a" and "b" are only two letters. For 1709 the name
    // reads as the world's "Tile Tamers", whether through wide letters, other kinds of space or
    // hidden characters.
    const std::pair<std::string, int64_t> refused[] = {
        {"\u200B\u200B\u200B\u200B", 1707},
        {"\u3164\u3164\u3164\u3164", 1707},
        {"\u202E\u2066\u200F\x01\x7F", 1707},
        {"a\u0301\u0301\u0301\u0301\u0301b", 1707},
        {"ＴＩＬＥ ＴＡＭＥＲＳ", 1709},
        {"Tile\u200B  Tamers", 1709},
        {"TILE\tTAMERS", 1709},
        {"Tile\u00A0Tamers", 1709},
        {"Tile Tame\u0072\u0073\u202C", 1709},
    };
    for (const auto& [name, code] : refused)
        EXPECT_EQ(Code(ann, "CreateTeam", Json::Object({{"Name", name}})), code) << name;

    // Unwanted characters do not make the call fail as long as enough text remains: they are taken
    // out and the rest is stored. The line break in the description is kept, while the bell
    // character beside it goes.
    const int64_t team =
        Call(ann, "CreateTeam",
             Json::Object({{"Name", "Caf\u00E9\u202E " + zalgo},
                           {"Description", "Line one\nline \u202Etwo\u0007\u200B"},
                           {"Region", "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"}}))["result"]["teamId"]
            .TryLong();
    ASSERT_GT(team, 0);
    const Json stored = Backend().Store.QueryOne("SELECT * FROM teams WHERE team_id = ?", {team});
    EXPECT_EQ(stored["name"], "Caf\u00E9 Z\u0335\u0335\u0335\u0335ed");
    EXPECT_EQ(stored["description"], "Line one\nline two");
    // Nine letters of two bytes each become eight, which is 16 bytes. A cut by bytes could have
    // split a letter.
    EXPECT_EQ(stored["region"], "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9") << "cut by characters";
    const std::string piled = "\u0335\u0335\u0335\u0335";
    // An "e" with a separate accent, capitals, and ten marks instead of four are all the same name
    // as the stored one.
    for (const std::string& twin : {"Cafe\u0301 Z" + piled + "ed", "CAF\u00C9 Z" + piled + "ED", "caf\u00E9 " + zalgo})
        EXPECT_EQ(Code(bob, "CreateTeam", Json::Object({{"Name", twin}})), 1709) << twin;
    EXPECT_EQ(Code(bob, "CreateTeam", Json::Object({{"Name", "Stra\u00DFe"}})), 1);
    // Case is folded in full, where "ß" equals "ss", so "STRASSE" meets Bob's "Straße".
    EXPECT_EQ(Code(ann, "EditTeam", Json::Object({{"Name", "STRASSE"}})), 1709);
    // A team is not its own twin: the owner may send the current name again, even in a form that
    // has to be cleaned first.
    EXPECT_EQ(Code(ann, "EditTeam", Json::Object({{"Name", "\u202ECaf\u00E9 " + zalgo + "\u200B"}})), 1)
        << "its own name";

    // Bob can be in only one team, and as the last member of his own he cannot leave it, so he
    // deletes it before he joins Ann's.
    ASSERT_EQ(Code(bob, "DeleteTeam"), 1);
    ASSERT_EQ(Code(bob, "JoinTeam", Json::Object({{"TeamId", team}})), 1);
    // Nothing readable is left of this message, so it is refused as an empty one. The single push
    // counted below shows that Bob never heard of it.
    EXPECT_EQ(Code(ann, "SendChat", Json::Object({{"Message", "\u202E\u200B\u2066 \u0301"}})), 1727);
    EXPECT_EQ(Code(ann, "SendChat", Json::Object({{"Message", "hi \u202Ethere\u0007 " + zalgo}})), 1);
    ASSERT_THAT(bob.Hub->PushesOf("ChatUpdated"), testing::SizeIs(1));
    EXPECT_EQ(bob.Hub->PushesOf("ChatUpdated")[0]["message"], "hi there Z\u0335\u0335\u0335\u0335ed");
    // The joiner and the selector are invisible too, but an emoji falls apart without them, so
    // they must not be removed like the zero-width space above.
    EXPECT_EQ(
        Code(ann, "SendChat", Json::Object({{"Message", "\U0001F468\u200D\U0001F469\u200D\U0001F467 \u2764\uFE0F"}})),
        1);
    EXPECT_EQ(bob.Hub->PushesOf("ChatUpdated").back()["message"],
              "\U0001F468\u200D\U0001F469\u200D\U0001F467 \u2764\uFE0F")
        << "emoji keep their joiners and selectors";
}

TEST_F(TeamHubTest, AFullDiskRefusesACallAsTheServerBeingOutOfSpace) {
    Player ann = Join("ann"), bob = Join("bob");
    for (const Player* player : {&ann, &bob})
        Call(*player, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    // Holds the database at its present number of pages. SQLite then reports it as full as soon as
    // a write needs one more page, just as with a full disk.
    Server.Change([](server::Backend& backend) {
        const int64_t pages = backend.Store.QueryOne("PRAGMA page_count")["page_count"].TryLong();
        backend.Store.QueryOne(Format("PRAGMA max_page_count = {}", pages).c_str());
    });
    Json answer;
    // Some lines still fit into the pages that are there, so the loop goes on to the first error.
    // The bound of 1000 ends it if none comes, and the check below then fails.
    for (int line = 0; line < 1000 && !answer.Has("error"); ++line)
        answer = Call(ann, "SendChat", Json::Object({{"Message", std::string(server::Limits::ChatCharacters, 'm')}}));
    EXPECT_EQ(answer["error"], "The server is out of space");
    // Counted only after the first refusal, as Bob did hear the lines that were stored before it.
    const size_t heard = bob.Hub->PushesOf("ChatUpdated").size();
    Call(ann, "SendChat", Json::Object({{"Message", std::string(server::Limits::ChatCharacters, 'm')}}));
    EXPECT_EQ(bob.Hub->PushesOf("ChatUpdated").size(), heard) << "a line that was not stored is not pushed";
}

TEST_F(TeamHubTest, TheEndpointsListFindAndShowTeamsAndOnlyAMemberReadsTheHistory) {
    Player ann = Join("ann", 40);
    const auto result = [&](const std::string& path, Json body) {
        const server::Answer answer = Put(ann, path, body);
        EXPECT_EQ(answer.Status, 200) << path << answer.Body;
        return Json::Parse(answer.Body)["Result"];
    };
    const auto names = [](const Json& list) {
        std::vector<std::string> found;
        for (const Json& team : list.Items())
            found.push_back(team["Name"].TryString());
        return found;
    };
    EXPECT_THAT(names(result("/api/teams/search/", Json::Object({{"Keyword", "owl"}}))), ElementsAre("Night Owls"));
    // Taken as a pattern, "%%" would match every name. The search looks for the characters
    // themselves, which no team's name contains.
    EXPECT_THAT(names(result("/api/teams/search/", Json::Object({{"Keyword", "%%"}}))), testing::IsEmpty())
        << "a pattern is a text";
    const Json fit = result("/api/teams/browse/", Json::Object({{"SortBy", 2}}));
    // Without this an empty list would pass the loop below with nothing checked.
    ASSERT_GT(fit.Size(), 0u);
    for (const Json& team : fit.Items())
        EXPECT_EQ(team["Type"], 2) << "open ones only";
    EXPECT_EQ(result("/api/teams/browse/", Json::Object({{"SortBy", 0}})).Size(), 12u);

    const Json one = result("/api/teams/get/", Json::Object({{"TeamId", Tamers}}));
    EXPECT_EQ(one["Team"]["Name"], "Tile Tamers");
    EXPECT_EQ(one["Members"].Size(), 12u);
    EXPECT_EQ(Put(ann, "/api/teams/get/", Json::Object({{"TeamId", 5}})).Status, 404);
    // The team exists and anyone may look at it, but its history is refused with 403 to a player
    // who is not in it.
    EXPECT_EQ(Put(ann, "/api/teams/history/", Json::Object({{"TeamId", Tamers}})).Status, 403);
    EXPECT_FALSE(result("/api/teams/my/", Json::Object()).Has("Team"));

    Call(ann, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    Call(ann, "SendChat", Json::Object({{"Message", "Hello"}}));
    const Json history = result("/api/teams/history/", Json::Object({{"TeamId", Tamers}}));
    EXPECT_EQ(history["ChatLog"].Items().back()["Message"], "Hello");
    EXPECT_EQ(history["StatusLog"].Items().back()["Event"], 3);
    const Json mine = result("/api/teams/my/", Json::Object());
    // The twelve from before and Ann.
    EXPECT_EQ(mine["Team"]["TotalMembers"], 13);
    EXPECT_EQ(mine["Team"]["OnlineMembers"].TryInt() >= 1, true) << "the player is connected";

    const std::string mate = Scripted(Tamers, Role::Owner);
    // An id that belongs to nobody is left out of the answer, and the rest is still shown.
    const Json shown = result("/api/profiles/display/", Json::Object({{"UserIds", Json::Array({mate, "nobody"})}}));
    ASSERT_EQ(shown.Size(), 1u);
    EXPECT_EQ(shown[0]["TeamName"], "Tile Tamers");
}

TEST_F(TeamHubTest, ScriptedMatesPleadNowAndThen) {
    Player ann = Join("ann");
    Call(ann, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    // With a chance of 1 a plea does not depend on luck, only on the time that passes.
    Server.Current().Data.Edit("World").Find("Peers")->Find("Plead")->Set("Chance", 1);
    Seconds(3 * 60 * 60);
    const std::vector<Json> pleas = ann.Hub->PushesOf("PleadUpdated");
    ASSERT_FALSE(pleas.empty());
    // Ann never pleads in this test, so a plea under her id would have the wrong sender.
    EXPECT_NE(pleas[0]["requesterUserId"], ann.UserId);
    EXPECT_EQ(pleas[0]["target"], 5);
}

TEST_F(TeamHubTest, DirectMessagesReachTheirReceiverAndTheirRoomsAndTheTeamsMessageIsTheOwnersAlone) {
    Player ann = Join("ann"), bob = Join("bob");
    // The content is itself JSON, sent as a text. The server passes it on unchanged, as the push
    // and both players' logs show.
    const std::string hi = R"({"DmType":1,"Message":{"Message":"hi"},"Gift":[]})";
    const Json sent = Call(ann, "SendDm", Json::Object({{"ToUserId", bob.UserId}, {"Content", hi}}));
    ASSERT_TRUE(sent["success"].TryBool());
    ASSERT_THAT(bob.Hub->PushesOf("DmUpdated"), testing::SizeIs(1));
    const Json pushed = bob.Hub->PushesOf("DmUpdated")[0];
    EXPECT_EQ(pushed["fromUserId"], ann.UserId);
    EXPECT_EQ(pushed["content"], hi);
    EXPECT_EQ(pushed["id"], sent["result"]["dmId"]);
    // The sender learns of the message from the answer to the call, which carries the same id as
    // the receiver's push.
    EXPECT_THAT(ann.Hub->PushesOf("DmUpdated"), testing::IsEmpty());

    for (const Player* player : {&ann, &bob}) {
        const Json rooms = Json::Parse(Put(*player, "/api/dms/logs/", Json::Object({{"UserId", player->UserId}})).Body);
        ASSERT_EQ(rooms["Result"].Size(), 1u);
        EXPECT_EQ(rooms["Result"][0]["History"][0]["UserId"], ann.UserId);
        EXPECT_EQ(rooms["Result"][0]["History"][0]["Content"], hi);
    }
    const Json profile =
        Json::Parse(Server
                        .Handle({"GET",
                                 "/api/profiles/",
                                 {{"X-Spinner-MpId", bob.Device}, {server::Players::SecretHeader, bob.Secret}},
                                 ""})
                        .Body);
    // The player who asks comes first and the other one second. Later tests rely on this order
    // when they find a conversation by its second member.
    EXPECT_EQ(profile["DmRooms"][0]["Members"], Json::Array({Json(bob.UserId), Json(ann.UserId)}));

    // Refused in turn: a message to oneself, to an unknown player, with content that is not JSON,
    // and with two thousand braces that are never closed.
    for (const auto& [to, content] : {std::pair(ann.UserId, hi),
                                      {"XX00000000", hi},
                                      {bob.UserId, std::string("not the game's")},
                                      {bob.UserId, std::string(2000, '{')}})
        EXPECT_EQ(Code(ann, "SendDm", Json::Object({{"ToUserId", to}, {"Content", content}})), 1727) << to;
    EXPECT_EQ(Code(ann, "SendTeamDm", Json::Object({{"Content", hi}})), 1704);

    // A scripted mate answers when told to; only the owner writes to the whole team.
    Call(ann, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    Call(bob, "JoinTeam", Json::Object({{"TeamId", Tamers}}));
    const std::string mate = Scripted(Tamers, Role::Member);
    Server.Change([](server::Backend& backend) { server::Peers::Command(backend, {"DirectMessage", "Reply", 5}); });
    Call(ann, "SendDm", Json::Object({{"ToUserId", mate}, {"Content", hi}}));
    // One second more than the ordered delay of five.
    Seconds(6);
    ASSERT_THAT(ann.Hub->PushesOf("DmUpdated"), testing::SizeIs(1));
    EXPECT_EQ(ann.Hub->PushesOf("DmUpdated")[0]["fromUserId"], mate);
    EXPECT_EQ(Code(ann, "SendTeamDm", Json::Object({{"Content", hi}})), 1706);
    // Makes Ann the owner directly, so that the same call can be tried with the role that was
    // missing a moment ago.
    Server.Change([&](server::Backend& backend) {
        server::World::SetRole(backend, Tamers, ann.UserId, Role::Owner,
                               server::World::StatusChange::OwnerRightsGranted);
    });
    const Json all =
        Call(ann, "SendTeamDm", Json::Object({{"ExcludeUserIds", Json::Array({Json(mate)})}, {"Content", hi}}));
    // Everyone in the team but Ann, who sends it, and the mate she excludes.
    EXPECT_EQ(all["result"]["dms"].Size(), static_cast<size_t>(server::World::MemberCount(Backend(), Tamers) - 2));
    // Ann's first message and now the team's. Ann's own single push is still the mate's reply.
    EXPECT_THAT(bob.Hub->PushesOf("DmUpdated"), testing::SizeIs(2));
    EXPECT_THAT(ann.Hub->PushesOf("DmUpdated"), testing::SizeIs(1)) << "not to the sender, nor to the excluded";
}

} // namespace

TEST_F(TeamHubTest, AStrangersFloodOfDirectMessagesPushesOutOnlyTheStrangersOwnLines) {
    const Player victim = Join("victim"), mate = Join("mate"), stranger = Join("stranger");
    std::vector<Player> others;
    for (int index = 0; index < 5; ++index)
        others.push_back(Join(Format("other{}", index)));
    // `Format` turns doubled braces into single ones and puts the number into the remaining pair,
    // so each line can be told apart later. The assertion inside returns only from the lambda, and
    // a failed send does not stop the test.
    const auto send = [&](const Player& from, const Player& to, int number) {
        const std::string content = Format(R"({{"DmType":1,"Message":{{"Message":"{}"}},"Gift":[]}})", number);
        ASSERT_TRUE(
            Call(from, "SendDm", Json::Object({{"ToUserId", to.UserId}, {"Content", content}}))["success"].TryBool());
    };
    // An empty list when there is no conversation with that player, so a size of 0 means that it
    // is gone altogether.
    const auto room = [&](const Player& of, const Player& with) {
        const Json rooms = Json::Parse(Put(of, "/api/dms/logs/", Json::Object({{"UserId", of.UserId}})).Body);
        for (const Json& found : rooms["Result"].Items())
            if (found["Members"][1] == with.UserId)
                return found["History"];
        return Json::Array();
    };
    send(victim, mate, 0);
    send(mate, victim, 1);
    for (int number = 0; number < 60; ++number)
        send(stranger, victim, number);
    EXPECT_EQ(room(victim, mate).Size(), 2u) << "the mate's conversation keeps its lines";
    const Json flood = room(victim, stranger);
    // Of the lines numbered 0 to 59 the oldest one left is 10: the room keeps 50, with the oldest
    // first.
    ASSERT_EQ(flood.Size(), server::Limits::DirectMessagesPerRoom);
    EXPECT_THAT(flood[0]["Content"].TryString(), testing::HasSubstr("\"10\"")) << "the oldest went";

    // What a stranger sends in all is bounded by their own oldest lines.
    for (size_t number = 0; number < server::Limits::DirectMessagesPerPlayer; ++number)
        send(stranger, others[number % others.size()], static_cast<int>(number));
    const int64_t kept =
        Backend()
            .Store.QueryOne("SELECT count(*) AS n FROM direct_messages WHERE from_id = ?", {stranger.UserId})["n"]
            .TryLong();
    EXPECT_EQ(kept, static_cast<int64_t>(server::Limits::DirectMessagesPerPlayer));
    // The lines to the other five players are all newer than the stranger's lines to the victim,
    // so the bound on one sender's total has used up exactly those. Both sides of the mate's
    // conversation are untouched.
    EXPECT_EQ(room(victim, stranger).Size(), 0u);
    EXPECT_EQ(room(victim, mate).Size(), 2u);
    EXPECT_EQ(room(mate, victim).Size(), 2u);
}

TEST_F(TeamHubTest, StrangersKeepSoManyConversationsWithAPlayerAndNeverPushOutAFriendsOrAMatesOrOneTheyAnswered) {
    namespace Limits = server::Limits;
    const Player victim = Join("victim"), pal = Join("pal"), mate = Join("mate"), answered = Join("answered");
    // A friendship by code takes both sides: one invites and the other accepts.
    Put(pal, "/api/friends/code/send-invite/", Json::Object({{"OtherId", victim.UserId}}));
    Put(victim, "/api/friends/code/accept-invite/", Json::Object({{"OtherId", pal.UserId}}));
    for (const Player* player : {&victim, &mate})
        ASSERT_EQ(Call(*player, "JoinTeam", Json::Object({{"TeamId", Tamers}}))["result"]["result"], 1);
    // Almost as large as a message may be. The text around the x's takes 47 bytes, so the whole is
    // 13 bytes below the limit.
    const std::string line = Format(R"({{"DmType":1,"Message":{{"Message":"{}"}},"Gift":[]}})",
                                    std::string(Limits::DirectMessageBytes - 60, 'x'));
    const auto send = [&](const Player& from, const Player& to) {
        ASSERT_TRUE(
            Call(from, "SendDm", Json::Object({{"ToUserId", to.UserId}, {"Content", line}}))["success"].TryBool());
    };
    for (const Player* other : {&pal, &mate, &answered})
        send(*other, victim);
    // An answer from the victim is enough to lift a conversation out of those that count as a
    // stranger's.
    send(victim, answered);

    // Forty strangers fill a conversation each.
    constexpr size_t Strangers = 40;
    std::vector<Player> strangers;
    for (size_t index = 0; index < Strangers; ++index)
        strangers.push_back(Join(Format("stranger{}", index)));
    // One stranger after the other, so a higher index means a newer conversation.
    for (const Player& stranger : strangers)
        for (size_t number = 0; number < Limits::DirectMessagesPerRoom; ++number)
            send(stranger, victim);

    const server::Answer answer = Server.Handle(
        {"GET", "/api/profiles/", {{"X-Spinner-MpId", victim.Device}, {server::Players::SecretHeader, victim.Secret}}});
    const Json rooms = Json::Parse(answer.Body)["DmRooms"];
    std::map<std::string, size_t> lines;
    for (const Json& room : rooms.Items())
        lines[room["Members"][1].TryString()] = room["History"].Size();
    // Checked before the lookups below, since looking up a missing player in the map would add an
    // entry for them.
    EXPECT_EQ(lines.size(), 3 + Limits::StrangerRoomsPerPlayer);
    EXPECT_EQ(lines[pal.UserId], 1u);
    EXPECT_EQ(lines[mate.UserId], 1u);
    EXPECT_EQ(lines[answered.UserId], 2u);
    for (size_t index = Strangers - Limits::StrangerRoomsPerPlayer; index < Strangers; ++index)
        EXPECT_EQ(lines[strangers[index].UserId], Limits::DirectMessagesPerRoom) << "the newest stay whole: " << index;
    // The 4 stands for the other lines: one from the pal, one from the mate, and two with the
    // player who was answered. Each line may take 128 bytes beside its content.
    EXPECT_LE(rooms.ToText().size(), (Limits::StrangerRoomsPerPlayer * Limits::DirectMessagesPerRoom + 4) *
                                         (Limits::DirectMessageBytes + 128));
}

TEST_F(TeamHubTest, PlayersWhoBefriendAPlayerByItsInviteLinkKeepSoManyConversationsWithIt) {
    namespace Limits = server::Limits;
    const Player victim = Join("victim"), mate = Join("mate"), pal = Join("pal");
    for (const Player* player : {&victim, &mate})
        ASSERT_EQ(Call(*player, "JoinTeam", Json::Object({{"TeamId", Tamers}}))["result"]["result"], 1);
    const std::string line = Format(R"({{"DmType":1,"Message":{{"Message":"{}"}},"Gift":[]}})",
                                    std::string(Limits::DirectMessageBytes - 60, 'x'));
    const auto send = [&](const Player& from, const Player& to) {
        ASSERT_TRUE(
            Call(from, "SendDm", Json::Object({{"ToUserId", to.UserId}, {"Content", line}}))["success"].TryBool());
    };
    // The link names the victim, and opening it is enough: the victim neither confirms nor even
    // hears of it in this test.
    const auto befriend = [&](const Player& newcomer) {
        const Json link = Json::Object(
            {{"Link", "http://127.0.0.1/s/" + victim.UserId + "&inv_reason=0"}, {"NewUser", true}, {"InvReason", 0}});
        ASSERT_TRUE(Json::Parse(Put(newcomer, "/api/firebase/accept/", link).Body)["Success"].TryBool());
    };
    befriend(pal);
    send(mate, victim);
    send(pal, victim);

    // Any new player can open the victim's link, which befriends them: these fill a conversation each.
    constexpr size_t Newcomers = Limits::FriendRoomsPerPlayer + 20;
    std::vector<Player> newcomers;
    for (size_t index = 0; index < Newcomers; ++index) {
        // A quarter of the way through, the victim answers the pal. That makes this conversation
        // newer than the mate's and than those of the newcomers so far, which are the next to go.
        if (index == Newcomers / 4)
            send(victim, pal);
        newcomers.push_back(Join(Format("newcomer{}", index)));
        befriend(newcomers.back());
        for (size_t number = 0; number < Limits::DirectMessagesPerRoom; ++number)
            send(newcomers.back(), victim);
    }
    const Player stranger = Join("stranger");
    // Sent last, when the friends' conversations are already at their limit. It gets a place of
    // its own beside them, hence the one more below.
    send(stranger, victim);

    const server::Answer answer = Server.Handle(
        {"GET", "/api/profiles/", {{"X-Spinner-MpId", victim.Device}, {server::Players::SecretHeader, victim.Secret}}});
    const Json rooms = Json::Parse(answer.Body)["DmRooms"];
    std::map<std::string, size_t> lines;
    for (const Json& room : rooms.Items())
        lines[room["Members"][1].TryString()] = room["History"].Size();
    EXPECT_EQ(lines.size(), Limits::FriendRoomsPerPlayer + 1);
    EXPECT_EQ(lines[pal.UserId], 2u) << "the victim's answer kept the pal's conversation fresh";
    EXPECT_EQ(lines[stranger.UserId], 1u) << "a stranger's pushes out no friend's";
    // A mate's conversation shares the friends' limit, and this one has had no new line since the
    // start.
    EXPECT_FALSE(lines.contains(mate.UserId)) << "the oldest went for newer ones";
    // There are 22 conversations too many: the mate's and those of the newcomers 0 to 20. The
    // first one left is therefore 21, and the pal's takes the remaining place.
    for (size_t index = Newcomers + 1 - Limits::FriendRoomsPerPlayer; index < Newcomers; ++index)
        EXPECT_EQ(lines[newcomers[index].UserId], Limits::DirectMessagesPerRoom) << "the newest stay whole: " << index;
    EXPECT_LE(rooms.ToText().size(),
              (Limits::FriendRoomsPerPlayer * Limits::DirectMessagesPerRoom + 2) * (Limits::DirectMessageBytes + 128));
}

TEST_F(TeamHubTest, ScriptedPlayersInviteALonerAskToJoinALeadersTeamAndTakeUpAnInvitation) {
    Server.Change([](server::Backend& backend) {
        // Orders an invited scripted player to accept after 20 seconds, for the last part of the
        // test.
        server::Peers::Command(backend, {"TeamInvite", "Accept", 20});
        Json& peers = *backend.Data.Edit("World").Find("Peers");
        // Both ends of each range are the same and the chance is 1, so nothing here is left to
        // luck.
        for (const char* rule : {"TeamInvite", "AskToJoin"})
            peers.Set(rule, Json::Object({{"Chance", 1}, {"Seconds", Json::Array({10, 10})}}));
        peers.Set("Teams", Json::Object({{"Rounds", Json::Array({100, 100})}}));
    });
    Player ann = Join("ann", 500), bob = Join("bob");
    const int64_t team =
        Call(bob, "CreateTeam", Json::Object({{"Name", "Bob's Band"}, {"JoinType", 1}}))["result"]["teamId"].TryLong();
    ASSERT_GT(team, 0);
    // A round at 100 and a delay of 10 make 110, so one round has had its effect and a second has
    // not begun. That is why exactly one invitation is expected.
    Seconds(115);
    // Ann, in no team, is invited by a scripted team; Bob, who leads his own, hears a loner ask to join.
    ASSERT_THAT(ann.Hub->PushesOf("TeamInviteReceived"), testing::SizeIs(1));
    const Json invite = ann.Hub->PushesOf("TeamInviteReceived")[0];
    EXPECT_NE(invite["team"]["teamId"], team);
    // The inviter has to be a member of the very team that the invitation names.
    EXPECT_EQ(server::World::TeamOf(Backend(), invite["inviter"]["userId"].TryString()),
              invite["team"]["teamId"].TryLong());
    const std::vector<Json> asked = bob.Hub->PushesOf("UserStatusChanged");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back()["event"], 5);
    const std::string loner = asked.back()["userId"].TryString();
    EXPECT_TRUE(server::World::IsScripted(Backend(), loner));
    // Asking gives the loner a role in the team that is not yet a membership; Bob's confirmation
    // settles it.
    EXPECT_EQ(server::World::RoleIn(Backend(), team, loner), Role::WantsToJoin);
    EXPECT_EQ(Code(bob, "ConfirmJoin", Json::Object({{"UserId", loner}})), 1);

    // A scripted player whom Bob invites takes it up, as ordered.
    std::string newcomer;
    Server.Change([&](server::Backend& backend) { newcomer = server::World::Newcomer(backend, "Pip"); });
    ASSERT_EQ(Code(bob, "InviteToTeam", Json::Object({{"UserId", newcomer}})), 1);
    Seconds(21);
    // `TeamOf` reads only the user id, so a player with nothing else set will do for a scripted
    // one without a connection.
    EXPECT_EQ(TeamOf({.UserId = newcomer}), team);
    // An invitation that was taken up is removed, so it cannot be used again.
    EXPECT_TRUE(Backend().Store.QueryOne("SELECT 1 FROM team_invites WHERE user_id = ?", {newcomer}).IsNull());
}
