#include "engine/net/HubConnection.h"
#include "engine/json/Json.h"
#include "engine/net/WebSocketTransport.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

// The game's own hub client against the server over a real WebSocket: the cases that the official client's test
// (tests/hub-conformance) tries too.

namespace {

class HubConnectionTest : public EngineTest {
protected:
    HubConnectionTest() {
        server::Database players(Database);
        for (const auto& [user, device, team] :
             {std::tuple{"ann", "ann-device", 1}, {"bob", "bob-device", 1}, std::tuple{"carol", "carol-device", 0}}) {
            players.Query("INSERT INTO players (user_id, device_id, ab_groups, created_at) VALUES (?, ?, '[]', 0)",
                          {user, device});
            if (team != 0)
                players.Query("INSERT INTO team_members (user_id, team_id) VALUES (?, ?)", {user, team});
        }
    }

    static HttpHeaders Identity(const std::string& user) {
        return {{"X-Spinner-UserId", user},
                {"X-Spinner-MpId-2", user + "-device"},
                {"X-Spinner-UrlEncodedName", user == "ann" ? "Ann%20Ch%C3%A9rie" : user},
                {"X-Spinner-Tickets", "12"}};
    }

    std::unique_ptr<HubConnection> Connection(const std::string& user, HttpHeaders headers = {}) {
        return std::make_unique<HubConnection>(
            Transport, HubConnection::Options{.Url = Url + "/ws/realtime",
                                              .Headers = headers.begin() == headers.end() ? Identity(user) : headers});
    }

    /// Runs frames in real time, as the network needs.
    bool Within(double seconds, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void Start(HubConnection& hub) {
        const Async<> start = hub.Start();
        ASSERT_TRUE(Within(5, [&] { return start.IsDone(); }));
        start.await_resume();
        ASSERT_EQ(hub.State(), HubConnectionState::Connected);
    }

    Json Invoke(HubConnection& hub, std::string method, Json argument) {
        const Async<Json> call = hub.Invoke(std::move(method), std::move(argument));
        EXPECT_TRUE(Within(5, [&] { return call.IsDone(); }));
        return call.Result();
    }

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

    TempFolder Folder;
    std::string Database = Folder / "hub.db";
    std::optional<server::LocalServer> Local{std::in_place, Database};
    std::string Url = Local->Url();
    WebSocketTransport Transport;
};

TEST_F(HubConnectionTest, OnlyTheDeviceOfAPlayerConnectsAsThem) {
    EXPECT_THAT(StartError(*Connection("", {{"X-Spinner-UserId", "ann"}, {"X-Spinner-MpId-2", "bob-device"}})),
                testing::HasSubstr("403"));
    EXPECT_THAT(StartError(*Connection("", {{"X-Spinner-MpId-2", "ann-device"}})), testing::HasSubstr("401"));
    EXPECT_THAT(StartError(*Connection("", {{"X-Spinner-UserId", "ann\r\nX-Spinner-MpId-2: ann-device"}})),
                testing::HasSubstr("401"));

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
    EXPECT_EQ(pushes[0]["name"], "Ann Chérie");
    EXPECT_EQ(pushes[0]["tickets"], 12);
    EXPECT_EQ(pushes[1]["message"], "Hello");
    EXPECT_EQ(pushes[1]["userId"], "ann");
    EXPECT_EQ(pushes[1]["id"], reply["result"]["messageId"]);

    const auto carol = Connection("carol");
    Start(*carol);
    const Json refused = Invoke(*carol, "SendChat", Json::Object({{"message", "Anyone?"}}));
    EXPECT_EQ(refused["success"], false);
    EXPECT_EQ(refused["code"], 1704);

    const Async<Json> unknown = ann->Invoke("NoSuchMethod", Json::Object());
    ASSERT_TRUE(Within(5, [&] { return unknown.IsDone(); }));
    EXPECT_THROW(unknown.await_resume(), HubError);
    EXPECT_EQ(ann->State(), HubConnectionState::Connected);
}

TEST_F(HubConnectionTest, AConnectionEndsWithTheServerAndANewOneOpensOnceItIsBack) {
    const auto ann = Connection("ann");
    std::atomic<bool> closed = false;
    std::string why;
    ann->SetClosedHandler([&](const std::string& error) {
        why = error;
        closed = true;
    });
    Start(*ann);

    const uint16_t port = Local->Port();
    const Async<Json> pending = ann->Invoke("SendChat", Json::Object({{"message", "Lost"}}));
    Local.reset();
    ASSERT_TRUE(Within(5, [&] { return closed.load(); }));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(ann->State(), HubConnectionState::Disconnected);
    ASSERT_TRUE(Within(5, [&] { return pending.IsDone(); }));
    EXPECT_THROW(pending.await_resume(), HubError);
    EXPECT_THAT(StartError(*Connection("ann")), testing::HasSubstr("cannot be reached"));

    Local.emplace(Database, server::LocalServer::Loopback, port);
    const auto again = Connection("ann");
    Start(*again);
    EXPECT_EQ(Invoke(*again, "Pong", Json::Object({{"payload", "x"}}))["success"], true);

    const Async<> end = again->Dispose();
    ASSERT_TRUE(Within(5, [&] { return end.IsDone(); }));
    EXPECT_EQ(again->State(), HubConnectionState::Disconnected);
}

} // namespace
