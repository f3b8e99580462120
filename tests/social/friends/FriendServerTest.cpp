/*
 * Drives the game server through its request handler, as devices would, and checks what the friend
 * endpoints answer and what the database holds afterwards. Player registers a device, and Call
 * sends that device's id and secret along with each request. Time passes by moving a virtual clock
 * and then letting the server advance, so newcomers and the answers of scripted people arrive at
 * known seconds. The last test works on a database file instead of memory, because it has to open
 * the same data twice.
 */
#include "engine/base/Format.h"
#include "engine/system/VirtualClock.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/UserIds.h"
#include "server/world/Peers.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

/// The server's side of friends: ids that rise with creation, newcomers to the world, and the friend-code requests.
class FriendServerTest : public testing::Test {
protected:
    // The id and secret go into the request headers to say who is calling, while the user id is
    // the code by which other players find this one.
    struct Device {
        std::string Id;
        std::string Secret;
        std::string UserId;
    };

    // A refused friend operation still answers with status 200 and reports the refusal through
    // Success in the body, so any other status here counts as a test failure.
    Json Call(const Device& device, std::string method, std::string path, std::string body = "{}") {
        const server::Answer answer =
            Server.Handle({std::move(method),
                           std::move(path),
                           {{"X-Spinner-MpId", device.Id}, {server::Players::SecretHeader, device.Secret}},
                           std::move(body)});
        EXPECT_EQ(answer.Status, 200) << answer.Body;
        return Json::Parse(answer.Body);
    }
    Device Player(std::string id) {
        Device device{std::move(id)};
        // The first request goes out without a secret, and the server hands one back in the
        // headers of its answer. Putting those headers into a Request gives access to its lookup
        // by name.
        device.Secret =
            server::Request{.Headers =
                                Server.Handle({"GET", "/api/time/", {{"X-Spinner-MpId", device.Id}}, ""}).Headers}
                .Header(server::Players::SecretHeader);
        // Every player made here has the same name, badge and tickets, so Bob too appears as "Ann"
        // with 40 tickets in the lists of others.
        const Json profile = Json::Object(
            {{"SerializedAt", 1},
             {"UserData", Json::Object({{"UserName", "Ann"}, {"AvatarBadgeId", 2}})},
             {"Currencies", Json::Object({{"Tickets", 40}, {"Experience", 7}, {"PlayerExperience", 900}})}});
        // The user id is read from the answer to the saved profile, since the profile sent does
        // not contain one.
        device.UserId = Call(device, "PUT", "/api/profiles/", profile.ToText())["UserId"].TryString();
        return device;
    }
    // The operation is the middle of the path: "code/send-invite" becomes
    // /api/friends/code/send-invite/.
    Json Friend(const Device& device, const char* operation, const std::string& other) {
        return Call(device, "PUT", std::string("/api/friends/") + operation + "/",
                    Json::Object({{"OtherId", other}}).ToText());
    }
    /// Relationship by user id, from the list of friends.
    std::map<std::string, int> Standings(const Device& device) {
        // The tests below read the numbers as 0 for no relationship, 1 for friends, 2 for a
        // request sent and 3 for a request received.
        std::map<std::string, int> standings;
        const Json answer = Call(device, "GET", "/api/friends/all/");
        for (const Json& user : answer["Result"].Items())
            standings[user["UserId"].TryString()] = user["Relationship"].TryInt();
        return standings;
    }
    // Sorting by user id makes the index independent of the order in which the rows are stored.
    std::string Scripted(int index = 0) {
        return Server.Current()
            .Store.Query("SELECT user_id FROM people ORDER BY user_id")[index]["user_id"]
            .TryString();
    }
    // The server advances after each single second, so whatever falls due within the span is
    // handled near its own time and not in one jump at the end.
    void Seconds(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Clock.Advance(TimeSpan::FromSeconds(1));
            Server.Advance();
        }
    }
    void Rule(const char* move, const char* key, Json value) {
        Server.Current().Data.Edit("World").Find("Peers")->Find(move)->Set(key, std::move(value));
    }

    // Declared before the server, which is built with it: members are destroyed in reverse order,
    // so the clock outlives its user.
    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

TEST_F(FriendServerTest, IdsRiseWithCreationAndNewcomersJoinAfterEachPlayer) {
    // Both values of each pair are equal, which leaves the number of newcomers and their delay
    // nothing to vary by.
    Rule("Newcomer", "Count", Json::Array({2, 2}));
    Rule("Newcomer", "Seconds", Json::Array({10, 10}));
    Rule("Newcomer", "Invites", 1);
    const Device ann = Player("ann");
    // Taken before time has moved, so it covers the people the world started with. An id that
    // yields no number counts as 0 and cannot raise the maximum.
    int64_t highest = 0;
    for (const Json& person : Server.Current().Store.Query("SELECT user_id FROM people"))
        highest = std::max(highest, server::UserIds::NumberOf(person["user_id"].TryString()).value_or(0));
    ASSERT_THAT(ann.UserId, testing::MatchesRegex("[A-Z]{2}[0-9]{8}"));
    EXPECT_GT(*server::UserIds::NumberOf(ann.UserId), highest);

    // One second more than the ten that were set for the newcomers.
    Seconds(11);
    std::vector<std::string> newcomers;
    for (const auto& [id, relationship] : Standings(ann)) {
        EXPECT_EQ(relationship, 3) << "a newcomer asks the player to be friends";
        // Together with the check above this gives the full order: the first people of the world,
        // then the player, then the newcomers.
        EXPECT_GT(*server::UserIds::NumberOf(id), *server::UserIds::NumberOf(ann.UserId));
        newcomers.push_back(id);
    }
    EXPECT_EQ(newcomers.size(), 2u);
    Clock.Advance(TimeSpan::FromDays(3));
    Server.Advance();
    EXPECT_EQ(Standings(ann).size(), 2u) << "a player is welcomed once";
}

TEST_F(FriendServerTest, APlayerAsksByCodeAndTheOtherAcceptsRejectsOrIsRemoved) {
    const Device ann = Player("ann"), bob = Player("bob");
    const std::string peer = Scripted();
    // Has scripted people accept friend invitations, so that the request to the peer below has
    // become a friendship once Seconds(6) has passed.
    Server.Change([](server::Backend& backend) { server::Peers::Command(backend, {"FriendInvite", "Accept", 5}); });

    std::string lower = peer;
    std::ranges::transform(lower, lower.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    const Json sent = Friend(ann, "code/send-invite", lower);
    EXPECT_TRUE(sent["Success"].TryBool());
    EXPECT_EQ(sent["Result"]["UserId"], peer) << "codes are found in any letter case";
    EXPECT_EQ(sent["Result"]["Relationship"], 2);
    EXPECT_EQ(sent["Result"]["Invited"], 1);
    EXPECT_FALSE(Friend(ann, "code/send-invite", peer)["Success"].TryBool()) << "asked already";
    // A code of the right form that finds nobody, and the player's own code, are both refused.
    EXPECT_FALSE(Friend(ann, "code/send-invite", "QX12345678")["Success"].TryBool());
    EXPECT_FALSE(Friend(ann, "code/send-invite", ann.UserId)["Success"].TryBool());
    Seconds(6);
    EXPECT_EQ(Standings(ann)[peer], 1);
    // The friendship also has to appear in the profile that the device loads, not just in the list
    // of friends.
    EXPECT_EQ(Call(ann, "GET", "/api/profiles/")["FriendLists"][0]["Relationship"], 1);

    // Between real players, the one asked answers.
    Friend(bob, "code/send-invite", ann.UserId);
    // The peer, already a friend, takes index 0, so Bob's new request is at index 1.
    const Json received = Call(ann, "GET", "/api/friends/all/")["Result"][1];
    EXPECT_EQ(received["UserId"], bob.UserId);
    EXPECT_EQ(received["Relationship"], 3);
    EXPECT_EQ(received["Name"], "Ann");
    EXPECT_EQ(received["Tickets"], 40);
    EXPECT_EQ(received["AvatarId"], 2);
    // Cancelling is for the side that asked. The side that was asked rejects instead, which
    // removes the link for both, as Bob's empty list shows.
    EXPECT_FALSE(Friend(ann, "code/cancel-invite", bob.UserId)["Success"].TryBool()) << "a request received";
    EXPECT_EQ(Friend(ann, "code/reject-invite", bob.UserId)["Result"]["Relationship"], 0);
    EXPECT_TRUE(Standings(bob).empty());

    // A rejection does not bar Bob from asking again.
    Friend(bob, "code/send-invite", ann.UserId);
    // The body names two people, but the peer is a friend already, so the answer leaves that entry
    // out without failing as a whole.
    const Json all =
        Call(ann, "PUT", "/api/friends/code/accept-all-invites/",
             Json::Array({Json::Object({{"OtherId", bob.UserId}}), Json::Object({{"OtherId", peer}})}).ToText());
    ASSERT_EQ(all["Result"].Size(), 1u) << "only waiting requests are accepted";
    EXPECT_EQ(all["Result"][0]["Relationship"], 1);
    EXPECT_EQ(Standings(bob)[ann.UserId], 1);
    // One side's removal ends the friendship for both, so a second removal finds nothing to remove
    // and is refused. Ann's friendship with the peer stays untouched.
    EXPECT_EQ(Friend(bob, "remove", ann.UserId)["Result"]["Relationship"], 0);
    EXPECT_FALSE(Friend(bob, "remove", ann.UserId)["Success"].TryBool());
    EXPECT_EQ(Standings(ann), (std::map<std::string, int>{{peer, 1}}));
}

TEST_F(FriendServerTest, OldIdsAreRenumberedInTheOrderOfCreationWhereverTheyAreKept) {
    const TempFolder folder;
    std::string peer;
    {
        // The inner scope closes this server before the same file is opened again below.
        server::GameServer old(folder / "old.db", Clock, 1);
        old.Advance();
        old.Change([&](server::Backend& backend) {
            peer = backend.Store.QueryOne("SELECT user_id FROM team_members")["user_id"].TryString();
            // A peer of the older form, wherever the world keeps it.
            for (const char* table : {"people", "team_members", "team_chat", "team_status", "pleas", "plea_donors"})
                backend.Store.Query(Format("UPDATE {} SET user_id = 'PT1234567' WHERE user_id = ?", table).c_str(),
                                    {peer});
            // The creation times 5 and 9 put the phone before the tablet, while their ids sort the
            // other way round as text. Renumbering by id instead of by creation would therefore be
            // noticed. The phone's profile repeats its id inside the JSON.
            backend.Store.Query(R"(INSERT INTO players (user_id, device_id, ab_groups, created_at, profile)
                VALUES ('3f2a9c1e-7b4d', 'phone', '[]', 5, '{"UserData": {"UserId": "3f2a9c1e-7b4d"}}'),
                       ('0a0a0a0a-0000', 'tablet', '[]', 9, '{}'))");
            backend.Store.Query("INSERT INTO friend_links (from_id, to_id, accepted, since) VALUES ('3f2a9c1e-7b4d', "
                                "'PT1234567', 1, 0)");
            // The phone's player in the peer's team: its chat, a plea of the peer's that it helped, a festival claim.
            const Json team =
                backend.Store.QueryOne("SELECT team_id FROM team_members WHERE user_id = 'PT1234567'")["team_id"];
            // Each statement takes the team as its one parameter, so a single loop can run them.
            // The plea gets the fixed id 900 for the donor row below to refer to.
            for (const char* statement : {
                     "INSERT INTO team_members (user_id, team_id, role, joined_at) VALUES ('3f2a9c1e-7b4d', ?, 2, 0)",
                     "INSERT INTO team_chat (team_id, time, user_id, message, details, type) "
                     "VALUES (?, 0, '3f2a9c1e-7b4d', 'Hello', '', 0)",
                     "INSERT INTO team_status (team_id, time, user_id, event) VALUES (?, 0, '3f2a9c1e-7b4d', 3)",
                     "INSERT INTO pleas (id, team_id, time, user_id, target) VALUES (900, ?, 0, 'PT1234567', 5)",
                 })
                backend.Store.Query(statement, {team});
            backend.Store.Query(
                "INSERT INTO plea_donors (plea_id, user_id, amount, time) VALUES (900, '3f2a9c1e-7b4d', 1, 0)");
            backend.Store.Query("INSERT INTO festival_claims (user_id, type, stage, occurrence, received_at) "
                                "VALUES ('3f2a9c1e-7b4d', 1, 1, 1, 0)");
        });
    }
    // Opening the file is what renumbers the ids: the checks follow without advancing the server.
    server::GameServer migrated(folder / "old.db", Clock, 1);
    server::Backend& backend = migrated.Current();
    const auto numberOf = [&](const char* device) {
        const std::string id =
            backend.Store.QueryOne("SELECT user_id FROM players WHERE device_id = ?", {device})["user_id"].TryString();
        return server::UserIds::NumberOf(id).value_or(0);
    };
    // The link inserted above joined the phone's player to the peer, so its two ends now tell the
    // new ids of both.
    const Json link = backend.Store.QueryOne("SELECT * FROM friend_links");
    const std::string phone = link["from_id"].TryString(), renamed = link["to_id"].TryString();
    EXPECT_TRUE(server::UserIds::IsWellFormed(renamed));
    EXPECT_FALSE(backend.Store.QueryOne("SELECT 1 FROM team_members WHERE user_id = ?", {renamed}).IsNull());
    // The old form is PT and seven digits, nine characters in all. New ids have ten, so the length
    // keeps a new id that happens to start with PT from matching.
    EXPECT_TRUE(
        backend.Store.QueryOne("SELECT 1 FROM people WHERE user_id LIKE 'PT%' AND length(user_id) = 9").IsNull());
    // The fallbacks differ, 0 in numberOf and -1 here, so two unreadable ids cannot pass as equal.
    EXPECT_EQ(numberOf("phone"), server::UserIds::NumberOf(phone).value_or(-1));
    EXPECT_GT(numberOf("tablet"), numberOf("phone"));
    EXPECT_GT(numberOf("phone"), *server::UserIds::NumberOf(renamed));
    for (const std::string table :
         {"team_members", "team_chat", "team_status", "pleas", "plea_donors", "festival_claims"}) {
        // The plea was the peer's own; the rows checked in the other tables belong to the phone's
        // player.
        const std::string owner = table == "pleas" ? renamed : phone;
        EXPECT_EQ(backend.Store
                      .QueryOne(Format("SELECT count(*) AS n FROM {} WHERE user_id = ?", table).c_str(), {owner})["n"]
                      .TryLong(),
                  1)
            << table;
        // This looks at every row of the table, not just those of the two known owners: each id
        // must belong to a present player or person.
        EXPECT_TRUE(backend.Store
                        .QueryOne(Format("SELECT 1 FROM {} WHERE user_id NOT IN (SELECT user_id FROM players "
                                         "UNION ALL SELECT user_id FROM people)",
                                         table)
                                      .c_str())
                        .IsNull())
            << table << " keeps an old id";
    }
    // The id inside the stored profile is part of a JSON text, which changing the user_id column
    // alone would leave as it was.
    EXPECT_EQ(Json::Parse(backend.Store.QueryOne("SELECT profile FROM players WHERE device_id = 'phone'")["profile"]
                              .TryString())["UserData"]["UserId"],
              phone);
}

} // namespace
