/*
 * Starts a server in the test's own process and drives real client connections to it, checking
 * sign-in, replies, pushes and what happens when the server goes away. The fixture adds its
 * players straight to the server's database file and keeps their secrets for the request headers.
 * Client operations are asynchronous, so a test starts one and then runs frames through Within
 * until it is done or time is up. Push handlers store what they hear under a lock, and the test
 * waits for the expected number before it reads them.
 */
#include "engine/net/HubConnection.h"
#include "engine/json/Json.h"
#include "engine/net/WebSocketTransport.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/Secrets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HubPlayers.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

// The game's own hub client against the server over a real WebSocket: the cases that the official client's test
// (tests/hub-conformance) tries too.

namespace {

class HubConnectionTest : public EngineTest {
protected:
    // The server member is already running when this body opens the same database file a second
    // time. Ann and bob share team 1; carol has team 0, which is why her chat line is refused
    // later.
    HubConnectionTest() {
        server::Database players(Database);
        for (const auto& [user, team] : {std::pair{"ann", 1}, {"bob", 1}, {"carol", 0}})
            Secrets[user] = HubPlayers::Add(players, user, std::string(user) + "-device", team);
    }

    HttpHeaders Identity(const std::string& user) {
        return {{"X-Spinner-UserId", user},
                {"X-Spinner-MpId-2", user + "-device"},
                // Ann's device adds a mark that turns the text around and a bell, which the team never reads.
                {"X-Spinner-UrlEncodedName", user == "ann" ? "Ann%20Ch%C3%A9rie%E2%80%AE%07" : user},
                {"X-Spinner-Tickets", "12"},
                // And names a network id that no login of hers linked to her, so the team sees none.
                {"X-Spinner-FbId", user == "ann" ? "1000001" : ""},
                {"X-Spinner-Secret", Secrets[user]}};
    }

    // Empty headers mean the player's full identity. When headers are given, the user is ignored,
    // so the forged cases pass an empty name.
    std::unique_ptr<HubConnection> Connection(const std::string& user, HttpHeaders headers = {}) {
        return std::make_unique<HubConnection>(
            Transport, HubConnection::Options{.Url = Url + "/ws/realtime",
                                              .Headers = headers.begin() == headers.end() ? Identity(user) : headers});
    }

    /// Runs frames in real time, as the network needs.
    bool Within(double seconds, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tried before the deadline, so one that already holds returns true
        // without running a frame.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The await_resume call
    // throws the connection's error if the start failed.
    void Start(HubConnection& hub) {
        const Async<> start = hub.Start();
        ASSERT_TRUE(Within(5, [&] { return start.IsDone(); }));
        start.await_resume();
        ASSERT_EQ(hub.State(), HubConnectionState::Connected);
    }

    // A refusal by the server comes back as an ordinary reply whose success is false, so callers
    // look at the envelope.
    Json Invoke(HubConnection& hub, std::string method, Json argument) {
        const Async<Json> call = hub.Invoke(std::move(method), std::move(argument));
        EXPECT_TRUE(Within(5, [&] { return call.IsDone(); }));
        return call.Result();
    }

    // Gives the text of the HubError that ended the start, or an empty string if the connection
    // opened, so a check for a part of the message fails on an unexpected success.
    std::string StartError(HubConnection& hub) {
        const Async<> start = hub.Start();
        EXPECT_TRUE(Within(5, [&] { return start.IsDone(); }));
        try {
            start.await_resume();
        } catch (const HubError& error) {
            return error.what();
        }
        return "";
    }

    // The order of these members matters: the path needs the folder, the server needs the path,
    // and the address needs the running server. They are destroyed in reverse, so the server ends
    // before its folder.
    TempFolder Folder;
    std::string Database = Folder / "hub.db";
    std::optional<server::LocalServer> Local{std::in_place, Database};
    // A copy, so it can still be used while the server is down.
    std::string Url = Local->Url();
    std::map<std::string, std::string> Secrets;
    WebSocketTransport Transport;
};

TEST_F(HubConnectionTest, OnlyTheDeviceOfAPlayerConnectsAsThem) {
    const auto wrong = testing::AllOf(testing::HasSubstr("401"), testing::HasSubstr("secret is missing or wrong"));
    const std::string annSecret = Secrets["ann"];
    // Four ways to claim to be ann without her secret: none at all, a freshly made one, bob's
    // shifted by one character to the same length, and her own with a line break and another
    // header behind it. They get the same answer.
    for (const HttpHeaders& forged : std::initializer_list<HttpHeaders>{
             {{"X-Spinner-UserId", "ann"}, {"X-Spinner-MpId-2", "ann-device"}},
             {{"X-Spinner-UserId", "ann"}, {"X-Spinner-Secret", server::Secrets::Make()}},
             {{"X-Spinner-UserId", "ann"}, {"X-Spinner-Secret", Secrets["bob"].substr(1) + "0"}},
             {{"X-Spinner-UserId", "ann"}, {"X-Spinner-Secret", annSecret + "\r\nX-Spinner-MpId-2: ann-device"}}})
        EXPECT_THAT(StartError(*Connection("", forged)), wrong);
    // Here the secret is genuine but belongs to ann, so the answer is 403 instead of 401, whether
    // bob is named by user id or, below, by second device id.
    EXPECT_THAT(StartError(*Connection("", {{"X-Spinner-UserId", "bob"}, {"X-Spinner-Secret", annSecret}})),
                testing::AllOf(testing::HasSubstr("403"), testing::HasSubstr("That user belongs to another device")));
    EXPECT_THAT(StartError(*Connection("", {{"X-Spinner-MpId-2", "bob-device"}, {"X-Spinner-Secret", annSecret}})),
                testing::AllOf(testing::HasSubstr("403"), testing::HasSubstr("second device id belongs to another")));

    const auto ann = Connection("ann");
    Start(*ann);
    EXPECT_THAT(StartError(*ann), testing::HasSubstr("only once"));
}

TEST_F(HubConnectionTest, ACallGetsTheEnvelopeAndAChatLineReachesTheTeamAsAPush) {
    const auto ann = Connection("ann");
    const auto bob = Connection("bob");
    std::mutex lock;
    std::vector<Json> pushes;
    bob->On("ChatUpdated", [&](const Json& message) {
        const std::lock_guard guard(lock);
        pushes.push_back(message);
    });
    bob->On("UserStatusChanged", [&](const Json& status) {
        const std::lock_guard guard(lock);
        pushes.push_back(status);
    });
    // Bob must be connected before ann, since her arrival is the first push that he is expected to
    // hear.
    Start(*bob);
    Start(*ann);

    const Json reply = Invoke(*ann, "SendChat", Json::Object({{"message", "Hello"}, {"details", ""}, {"type", 0}}));
    EXPECT_EQ(reply["success"], true);
    EXPECT_EQ(reply["code"], 1);
    EXPECT_EQ(reply["message"], "");
    EXPECT_GT(reply["result"]["messageId"].TryLong(), 0);

    ASSERT_TRUE(Within(2, [&] {
        const std::lock_guard guard(lock);
        return pushes.size() == 2;
    }));
    EXPECT_EQ(pushes[0]["event"], 1);
    // The encoded name comes out decoded, without its last two characters, and the ticket header's
    // text "12" arrives as a number.
    EXPECT_EQ(pushes[0]["name"], "Ann Chérie");
    EXPECT_EQ(pushes[0]["tickets"], 12);
    EXPECT_EQ(pushes[0]["fbId"].TryString(), "");
    EXPECT_EQ(pushes[1]["message"], "Hello");
    EXPECT_EQ(pushes[1]["userId"], "ann");
    // The sender's reply and the push carry the same id for the line.
    EXPECT_EQ(pushes[1]["id"], reply["result"]["messageId"]);

    const auto carol = Connection("carol");
    Start(*carol);
    const Json refused = Invoke(*carol, "SendChat", Json::Object({{"message", "Anyone?"}}));
    EXPECT_EQ(refused["success"], false);
    EXPECT_EQ(refused["code"], 1704);

    // Unlike a refusal, an unknown method makes the call itself throw, yet the connection stays
    // open.
    const Async<Json> unknown = ann->Invoke("NoSuchMethod", Json::Object());
    ASSERT_TRUE(Within(5, [&] { return unknown.IsDone(); }));
    EXPECT_THROW(unknown.await_resume(), HubError);
    EXPECT_EQ(ann->State(), HubConnectionState::Connected);
}

TEST_F(HubConnectionTest, TheServersClockHasAScriptedMateAnswerAPleaWhileNobodyAsksAnything) {
    server::Database store(Database);
    std::string peer;
    // The condition also stores the id that it finds, so peer is filled once the wait succeeds.
    ASSERT_TRUE(Within(5, [&] {
        return !(peer = store.QueryOne("SELECT user_id FROM people")["user_id"].TryString()).empty();
    })) << "the world is made at the first step of the clock";
    HubPlayers::Seat(store, peer, 1);
    // The order must be in place before bob pleads. It has this peer answer a Plead with a Donate.
    store.Query("INSERT INTO peer_orders (event, move, seconds, peer) VALUES ('Plead', 'Donate', 1, ?)", {peer});

    const auto ann = Connection("ann");
    const auto bob = Connection("bob");
    std::mutex lock;
    std::vector<Json> pleas;
    ann->On("PleadUpdated", [&](const Json& plea) {
        const std::lock_guard guard(lock);
        pleas.push_back(plea);
    });
    Start(*ann);
    Start(*bob);
    EXPECT_EQ(Invoke(*bob, "Plead", Json::Object({{"targetAmount", 3}}))["success"], true);
    // Nobody calls the server during this wait, so the second push can only come from its own
    // clock. The first is bob's plea at progress 0, the second the peer's donation, which brings
    // it to 1 of the 3 asked for.
    ASSERT_TRUE(Within(5, [&] {
        const std::lock_guard guard(lock);
        return pleas.size() == 2;
    }));
    EXPECT_EQ(pleas[0]["progress"], 0);
    EXPECT_EQ(pleas[1]["progress"], 1);
    EXPECT_EQ(pleas[1]["updaterUserId"], peer);
    EXPECT_EQ(pleas[1]["requesterUserId"], "bob");
}

TEST_F(HubConnectionTest, AConnectionEndsWithTheServerAndANewOneOpensOnceItIsBack) {
    const auto ann = Connection("ann");
    std::atomic<bool> closed = false;
    std::string why;
    ann->SetClosedHandler([&](const std::string& error) {
        // The text is written before the flag is set, so the test may read it once it has seen the
        // flag.
        why = error;
        closed = true;
    });
    Start(*ann);

    // Read now, because the server object is gone after the reset and the new one has to listen on
    // the same port.
    const uint16_t port = Local->Port();
    // No frame runs between this call and the end of the server. The call must still finish, with
    // an error, instead of waiting for ever.
    const Async<Json> pending = ann->Invoke("SendChat", Json::Object({{"message", "Lost"}}));
    Local.reset();
    ASSERT_TRUE(Within(5, [&] { return closed.load(); }));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(ann->State(), HubConnectionState::Disconnected);
    ASSERT_TRUE(Within(5, [&] { return pending.IsDone(); }));
    EXPECT_THROW(pending.await_resume(), HubError);
    EXPECT_THAT(StartError(*Connection("ann")), testing::HasSubstr("cannot be reached"));

    // With the same database file and port, ann's secret and the stored address work for the new
    // connection.
    Local.emplace(Database, server::LocalServer::Loopback, port);
    const auto again = Connection("ann");
    Start(*again);
    EXPECT_EQ(Invoke(*again, "Pong", Json::Object({{"payload", "x"}}))["success"], true);

    const Async<> end = again->Dispose();
    ASSERT_TRUE(Within(5, [&] { return end.IsDone(); }));
    EXPECT_EQ(again->State(), HubConnectionState::Disconnected);
}

} // namespace
