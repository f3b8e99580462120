/*
 * Runs a GameServer in memory on a virtual clock and checks how its scripted people treat real
 * players: their donations, answers to requests, chat and event points. Player registers a device
 * and opens its hub connection, whose Listener notes what the server pushes in one list shared by
 * all players. Tests act through Do, let time pass through Seconds, and then read the noted pushes
 * or query the server's tables. A scripted reply can be ordered beforehand or left to the rules,
 * which Rule changes.
 */
#include "server/world/World.h"
#include "engine/base/Parse.h"
#include "engine/net/HubProtocol.h"
#include "engine/system/VirtualClock.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/features/Events.h"
#include "server/world/Peers.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using server::Peers::Order;

/// What the hub pushed to a player.
struct Push {
    // The player who received the push, not the one who caused it, whose id stands in the
    // argument.
    std::string UserId;
    std::string Method;
    // The first of the call's arguments; any others are dropped.
    Json Argument;
};

/// A player's hub connection, which notes each push.
class Listener final : public server::HubPeer {
public:
    // Keeps a reference to the list, so the list must outlive the last Send.
    Listener(std::vector<Push>& pushes, std::string userId) : _pushes(pushes), _userId(std::move(userId)) {}

    void Send(std::string message) override {
        // One message may carry several records, and each becomes a push of its own.
        for (const std::string& record : HubProtocol::TakeRecords(message)) {
            const Json push = Json::TryParse(record).value_or(Json());
            // Other kinds of record are passed over, so the tests count method calls alone.
            if (HubProtocol::TypeOf(push) == HubProtocol::MessageType::Invocation)
                _pushes.push_back({_userId, push["target"].TryString(), push["arguments"][0]});
        }
    }
    void Close() override {}

private:
    std::vector<Push>& _pushes;
    std::string _userId;
};

class WorldTest : public testing::Test {
protected:
    server::Backend& Backend() { return Server.Current(); }
    /// Runs one step of the server's clock each second.
    void Seconds(int seconds) {
        // Steps singly instead of jumping, so that a reply due at second 30 is absent after
        // Seconds(29) and there after one more.
        for (int second = 0; second < seconds; ++second) {
            Clock.Advance(TimeSpan::FromSeconds(1));
            Server.Advance();
        }
    }
    /// Something that a request would do.
    template <class Change>
    auto Do(Change change) {
        // The result is made empty first and filled inside the callback, so a change must return a
        // value that can be default-constructed. Changes with nothing to tell return 0.
        decltype(change(Backend())) result{};
        Server.Change([&](server::Backend& backend) { result = change(backend); });
        return result;
    }
    /// A real player, in the team, whose hub connection is open.
    std::string Player(std::string device, int64_t team) {
        // A first request with the device's id alone is answered with a secret in its headers. The
        // Request is built only to look that header up.
        const std::string secret =
            server::Request{.Headers = Server.Handle({"GET", "/api/time/", {{"X-Spinner-MpId", device}}, ""}).Headers}
                .Header(server::Players::SecretHeader);
        const server::Answer created =
            Server.Handle({"PUT",
                           "/api/profiles/",
                           {{"X-Spinner-MpId", device}, {server::Players::SecretHeader, secret}},
                           R"({"SerializedAt": 1})"});
        const std::string user = Json::Parse(created.Body)["UserId"].TryString();
        // Team 0 means no team. Joining comes before the listener exists, so whatever the joining
        // pushes is not among this player's pushes.
        if (team != 0)
            Do([&](server::Backend& backend) { return server::World::Join(backend, team, user), 0; });
        const auto listener = Listeners.emplace_back(std::make_shared<Listener>(Pushes, user));
        // A result that tests false means that the hub was opened. The handshake has to follow on
        // the same listener.
        EXPECT_FALSE(Server.OpenHub({"GET", "/ws/realtime", {{server::Players::SecretHeader, secret}}, ""}, listener));
        Server.HubReceived(*listener, HubProtocol::HandshakeRequest());
        return user;
    }
    // Returns the plea's id, which later pushes about it carry as "id".
    int64_t Plead(const std::string& user) {
        return Do([&](server::Backend& backend) { return server::World::Plead(backend, user, 5); });
    }
    // Gives copies in order of arrival, so a list taken earlier doesn't grow as more pushes come.
    std::vector<Push> PushesTo(const std::string& user, std::string_view method) {
        std::vector<Push> found;
        for (const Push& push : Pushes) {
            if (push.UserId == user && push.Method == method)
                found.push_back(push);
        }
        return found;
    }
    /// The pleas that others' donations changed, without the echo of the player's own.
    std::vector<Push> DonationsTo(const std::string& user) {
        std::vector<Push> found;
        for (const Push& push : PushesTo(user, "PleadUpdated")) {
            if (push.Argument["updaterUserId"].TryString() != user)
                found.push_back(push);
        }
        return found;
    }
    // Joins all rows into one text, so that two worlds can be compared at once. Rows come in the
    // order the database gives them, and that order counts too.
    std::string Dump(const char* tables = "people,teams,team_members,team_chat") {
        std::string text;
        for (const std::string_view table : Split(tables, ','))
            for (const Json& row : Backend().Store.Query(("SELECT * FROM " + std::string(table)).c_str()))
                text += row.ToText();
        return text;
    }
    // Changes one setting of a scripted move in the server's data. The move must already be listed
    // there, as what Find returns is used unchecked.
    void Rule(const char* move, const char* key, Json value) {
        Json& world = Backend().Data.Edit("World");
        world.Find("Peers")->Find(move)->Set(key, std::move(value));
    }

    // Stands before Server, which is built from it and so needs it first.
    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
    std::vector<Push> Pushes;
    std::vector<std::shared_ptr<Listener>> Listeners;
    /// The largest team, which is open.
    static constexpr int64_t Tamers = 101;
};

TEST_F(WorldTest, TheSameSeedMakesTheSameWorldWhichTheDatabaseKeeps) {
    const TempFolder folder;
    // Opens a server on the same file each time, asks for a seed, and returns the seed in force
    // with the world's rows. The server is gone before the next call opens the file.
    const auto worldOf = [&](int64_t seed) {
        server::GameServer server(folder / "pairtile.db", Clock, 9);
        server.Current().Data.Edit("World").Set("Seed", seed);
        server.Advance();
        return std::pair(server::World::Seed(server.Current()), Dump());
    };
    Server.Advance();
    const std::string world = Dump();
    // The world written to the file equals the one in memory, although the two servers were built
    // with different last arguments, 9 and 1.
    EXPECT_EQ(worldOf(2024), std::pair(int64_t{2024}, world));
    EXPECT_EQ(worldOf(7).first, 2024) << "the stored world stays";

    server::GameServer other(server::Database::InMemory, Clock, 1);
    other.Current().Data.Edit("World").Set("Seed", 7);
    other.Advance();
    // Dump reads only the fixture's server, so the other server's people are joined here in the
    // same way.
    EXPECT_NE(Dump("people"), [&] {
        std::string text;
        for (const Json& row : other.Current().Store.Query("SELECT * FROM people"))
            text += row.ToText();
        return text;
    }());
}

TEST_F(WorldTest, ItHasSixtyPeopleInOpenAndClosedTeamsOfMixedSize) {
    Server.Advance();
    // A repeated id or name falls together in its set and leaves it short of sixty.
    std::set<std::string> ids, names;
    std::set<int64_t> experience;
    for (const Json& person : Backend().Store.Query("SELECT * FROM people")) {
        const std::string id = person["user_id"].TryString();
        EXPECT_THAT(id, testing::MatchesRegex("[A-Z]{2}[0-9]{8}"));
        ids.insert(id);
        names.insert(person["name"].TryString());
        // Whole division sorts people into steps of 5000 points: 4999 falls in step 0 and 12000 in
        // step 2. At least six different steps must occur.
        experience.insert(person["player_experience"].TryLong() / 5000);
    }
    EXPECT_EQ(ids.size(), 60u);
    EXPECT_EQ(names.size(), 60u);
    EXPECT_GE(experience.size(), 6u) << "levels from low to high";

    // A comparison counts as 0 or 1 in SQLite, so the sum is the number of owners. The join leaves
    // out teams without members, and the order puts the largest team first and the smallest last.
    const std::vector<Json> teams = Backend().Store.Query(R"(
        SELECT t.type, count(m.user_id) AS size, sum(m.role = 4) AS owners,
               (SELECT count(*) FROM team_chat c WHERE c.team_id = t.team_id) AS lines
        FROM teams t JOIN team_members m USING (team_id) GROUP BY t.team_id ORDER BY size DESC)");
    ASSERT_EQ(teams.size(), 12u);
    EXPECT_GE(teams.front()["size"].TryInt(), 10);
    EXPECT_EQ(teams.back()["size"].TryInt(), 1);
    std::set<int> types;
    for (const Json& team : teams) {
        types.insert(team["type"].TryInt());
        EXPECT_EQ(team["owners"].TryInt(), 1);
        // A team of one has nobody to talk to, so no chat lines are asked of it.
        if (team["size"].TryInt() > 1)
            EXPECT_GE(team["lines"].TryInt(), 2);
    }
    EXPECT_EQ(types, (std::set{1, 2})) << "closed and open";
    EXPECT_GT(
        Backend().Store.Query("SELECT 1 FROM people WHERE user_id NOT IN (SELECT user_id FROM team_members)").size(),
        0u);
}

TEST_F(WorldTest, MatesAnswerAPleaWithinTwoMinutesOneLifeAtATime) {
    const std::string me = Player("phone", Tamers);
    const std::string mate = Player("tablet", Tamers);
    const int64_t plea = Plead(me);
    // The plea itself reaches the mate at once, before the clock has moved.
    EXPECT_THAT(PushesTo(mate, "PleadUpdated"), testing::SizeIs(1));
    Seconds(120);

    const std::vector<Push> answers = DonationsTo(me);
    ASSERT_THAT(answers, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(PushesTo(me, "PleadUpdated"), testing::SizeIs(answers.size() + 1)) << "the plea is echoed";
    // Each donation must raise the progress by exactly one, in order: 1, 2, 3 and so on.
    for (int64_t progress = 1; const Push& answer : answers) {
        EXPECT_EQ(answer.Argument["id"], plea);
        EXPECT_EQ(answer.Argument["progress"], progress++);
        EXPECT_EQ(answer.Argument["requesterUserId"], me);
        EXPECT_TRUE(server::World::IsScripted(Backend(), answer.Argument["updaterUserId"].TryString()));
    }
    // The mate hears the plea and then each donation, so three donations make four pushes.
    EXPECT_EQ(PushesTo(mate, "PleadUpdated").size(), answers.size() + 1);
}

TEST_F(WorldTest, AnOrderedReplyTakesThePlaceOfTheRulesForTheNextPleaAlone) {
    const std::string me = Player("phone", Tamers);
    Do([](server::Backend& backend) {
        // Orders wait in line, one for each plea: the first plea gets a donation after 30 seconds
        // and the second gets nothing.
        server::Peers::Command(backend, {"Plead", "Donate", 30});
        server::Peers::Command(backend, {"Plead", "Ignore"});
        return 0;
    });
    Plead(me);
    Seconds(29);
    EXPECT_THAT(DonationsTo(me), testing::IsEmpty());
    Seconds(1);
    const std::vector<Push> answers = DonationsTo(me);
    ASSERT_THAT(answers, testing::SizeIs(1));
    EXPECT_EQ(answers[0].Argument["progress"], 1);
    // Ten more minutes bring no second donation, so the order also keeps the rules away from the
    // rest of this plea.
    Seconds(600);
    EXPECT_THAT(DonationsTo(me), testing::SizeIs(1));

    // Forgets the first plea's donation, which would otherwise be counted for the second.
    Pushes.clear();
    Plead(me);
    Seconds(600);
    EXPECT_THAT(DonationsTo(me), testing::IsEmpty()) << "ignored";
    // No order is left for the third plea, and a chance of 1 keeps its answer from hanging on
    // luck.
    Rule("Donate", "Chance", 1);
    Plead(me);
    Seconds(120);
    EXPECT_THAT(DonationsTo(me), testing::Not(testing::IsEmpty())) << "the rules again";
}

TEST_F(WorldTest, AClosedTeamsAdminAnswersAJoinRequest) {
    Server.Advance();
    const int64_t closed = Backend().Store.QueryOne("SELECT team_id FROM teams WHERE type = 1")["team_id"].TryLong();
    const auto request = [&](const std::string& user, const char* move) {
        Do([&](server::Backend& backend) {
            // A row with role 1 stands for a request that still waits. It is written by hand, and
            // OnJoinRequest then tells the scripted members of it.
            backend.Store.Query("INSERT INTO team_members (user_id, team_id, role, joined_at) VALUES (?, ?, 1, 0)",
                                {user, closed});
            // Ordered before the request is announced, so that each user's request meets its own
            // answer.
            server::Peers::Command(backend, {"JoinRequest", move, 10});
            server::Peers::OnJoinRequest(backend, closed, user);
            return 0;
        });
    };
    const std::string refused = Player("phone", 0), accepted = Player("tablet", 0);
    request(refused, "Refuse");
    request(accepted, "Accept");
    Seconds(10);
    EXPECT_EQ(server::World::TeamOf(Backend(), accepted), closed);
    EXPECT_EQ(server::World::TeamOf(Backend(), refused), 0);
    // If no push came, at(0) throws and the test fails instead of reading past the end.
    EXPECT_EQ(PushesTo(accepted, "UserStatusChanged").at(0).Argument["event"], 3);
    EXPECT_EQ(PushesTo(refused, "UserStatusChanged").at(0).Argument["event"], 7);
    // Looks for the row itself, since a request that still waits would have left one.
    EXPECT_TRUE(Backend().Store.Query("SELECT 1 FROM team_members WHERE user_id = ?", {refused}).empty());
}

TEST_F(WorldTest, MatesChatAndComeAndGoNowAndThenAndAcceptFriendInvites) {
    Server.Advance();
    Rule("Chat", "Seconds", Json::Array({60, 60}));
    const std::string me = Player("phone", Tamers);
    const std::string peer = server::World::ScriptedMembers(Backend(), Tamers).front();
    Do([&](server::Backend& backend) {
        backend.Store.Query("INSERT INTO friend_links (from_id, to_id, since) VALUES (?, ?, 0)", {me, peer});
        server::Peers::Command(backend, {"FriendInvite", "Accept", 5});
        server::Peers::OnFriendInvite(backend, me, peer);
        return 0;
    });
    // 7380 seconds, far beyond the 5 that the ordered answer to the invite takes.
    Seconds(7200 + 180);
    const std::vector<Push> lines = PushesTo(me, "ChatUpdated");
    EXPECT_GE(lines.size(), 2u);
    // The test's player writes nothing, so each line must come from a scripted mate.
    for (const Push& line : lines)
        EXPECT_TRUE(server::World::IsScripted(Backend(), line.Argument["userId"].TryString()));
    const std::vector<Push> comings = PushesTo(me, "UserStatusChanged");
    ASSERT_GE(comings.size(), 2u);
    EXPECT_THAT(comings.back().Argument["event"].TryInt(), testing::AnyOf(1, 2));
    EXPECT_FALSE(comings.back().Argument["name"].TryString().empty());
    EXPECT_EQ(Backend().Store.QueryOne("SELECT accepted FROM friend_links")["accepted"], 1);
}

TEST_F(WorldTest, ATestCanHaveTheNextCallsRefusedWithCodes) {
    // Taking a refusal uses it up, and nullopt means that none is left for that method.
    const auto take = [&](const char* method) {
        return Do([&](server::Backend& backend) { return server::Peers::TakeRefusal(backend, method); });
    };
    Do([](server::Backend& backend) {
        // Each method has its own line, first in, first out: Donate gives 1729, then 1719, then
        // nothing, while the code for CreateTeam stays until it is asked for.
        server::Peers::Refuse(backend, "Donate", 1729);
        server::Peers::Refuse(backend, "Donate", 1719);
        server::Peers::Refuse(backend, "CreateTeam", 1709);
        return 0;
    });
    EXPECT_EQ(take("JoinTeam"), std::nullopt);
    EXPECT_EQ(take("Donate"), 1729);
    EXPECT_EQ(take("Donate"), 1719);
    EXPECT_EQ(take("Donate"), std::nullopt);
    EXPECT_EQ(take("CreateTeam"), 1709);
}

} // namespace

TEST_F(WorldTest, MatesPlayATeamBingoOnlyWhileOneIsListedAndAListedInPlaceOfTheFileTakesPoints) {
    const std::string me = Player("phone", Tamers);
    // Keeps only the scores of event 10, the bingo listed below, and leaves out other events'
    // pushes of the same method.
    const auto bingoScores = [&] {
        std::vector<Push> found;
        for (const Push& push : PushesTo(me, "TeamEventUpdated"))
            if (push.Argument["eventId"].TryLong() == 10)
                found.push_back(push);
        return found;
    };
    // With a chance of 1, silence over 1000 seconds shows that no bingo runs and not that luck was
    // bad.
    Rule("Bingo", "Chance", 1);
    Seconds(1000);
    EXPECT_THAT(bingoScores(), testing::IsEmpty()) << "the file lists no bingo";
    EXPECT_EQ(server::World::RunningTeamBingo(Backend()), 0);

    const int64_t now = Backend().Now;
    Do([&](server::Backend& backend) {
        // The bingo began a minute ago and runs for 7200 seconds more, well past the 1000 in which
        // scores are awaited.
        server::Events::ListInstead(
            backend, Json::Array({Json::Object(
                         {{"Type", 45}, {"Identifier", 10}, {"StartedAt", now - 60}, {"ValidUntil", now + 7200}})}));
        return 0;
    });
    EXPECT_THAT(server::World::RunningTeamEvents(Backend(), Json::Array()), testing::Contains(10))
        << "a player's points in it are taken";
    Seconds(1000);
    const std::vector<Push> scores = bingoScores();
    ASSERT_THAT(scores, testing::Not(testing::IsEmpty()));
    for (const Push& score : scores) {
        EXPECT_TRUE(server::World::IsScripted(Backend(), score.Argument["userId"].TryString()));
        EXPECT_GT(score.Argument["teamPoints"].TryLong(), 0);
    }

    // Once it has ended the file's events are listed again.
    Clock.Advance(TimeSpan::FromSeconds(7200));
    // The jump above moves the clock alone; this one step lets the server notice it. 1000 + 7200 +
    // 1 seconds have then passed, beyond the bingo's 7200.
    Seconds(1);
    EXPECT_EQ(server::World::RunningTeamBingo(Backend()), 0);
    const Json listed = server::Events::Running(Backend(), Json::Array());
    // An event of type 6 was not in the replacing list, so finding one shows that the file's list
    // is back.
    EXPECT_TRUE(std::ranges::any_of(listed.Items(), [](const Json& event) { return event["Type"].TryInt() == 6; }));
}
