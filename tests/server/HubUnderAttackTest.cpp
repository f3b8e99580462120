#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/net/HubProtocol.h"
#include "engine/system/SystemClock.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"
#include "server/LocalServer.h"
#include "tests/support/HubAttack.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// The realtime hub's carrier against clients of raw bytes on the loopback: what each connection, each device and all
// of them may take, and what one attacker costs the others.

namespace {

using Clock = std::chrono::steady_clock;
using HubAttack::IdentityOf;

class HubUnderAttackTest : public testing::Test {
protected:
    void Start(const server::HubLimits& limits = {}) {
        Local.emplace(Database, server::LocalServer::Loopback, 0, server::HttpListener::DefaultConnections, limits);
        Secrets = HubAttack::Prepare(Database, Scale);
    }

    /// A connection of that player that has shaken hands.
    std::unique_ptr<RawHubClient> Shaken(const std::string& user, int receiveBuffer = 0) {
        auto client = std::make_unique<RawHubClient>(Local->Port(), IdentityOf(Secrets, user), receiveBuffer);
        EXPECT_EQ(client->Status(), 101) << user;
        client->Send(HubProtocol::HandshakeRequest());
        std::string heard;
        for (const auto began = Clock::now(); heard.find(HubProtocol::HandshakeResponse()) == std::string::npos &&
                                              Clock::now() - began < std::chrono::seconds(2);)
            heard += client->Read(0.02);
        EXPECT_NE(heard.find(HubProtocol::HandshakeResponse()), std::string::npos) << user;
        return client;
    }

    TempFolder Folder;
    std::string Database = Folder / "hub.db";
    HubAttack::Scale Scale{.Crowd = 100, .Unfinished = 20, .Seconds = 3};
    std::optional<server::LocalServer> Local;
    HubAttack::Secrets Secrets;
};

TEST_F(HubUnderAttackTest, AFloodACrowdUnfinishedMessagesAndAReaderThatStopsCostOnlyTheirSenders) {
    Start();
    const server::HubLimits limits;
    const HubAttack::Figures figures = HubAttack::Run(Local->Port(), Secrets, Scale);

    EXPECT_EQ(figures.FailedReads, 0u);
    EXPECT_LE(figures.CrowdTaken, limits.ConnectionsPerDevice);
    EXPECT_EQ(figures.UnfinishedEnded, Scale.Unfinished);
    // The burst, then the rate; its handshake counts too.
    EXPECT_LE(static_cast<double>(figures.FloodLines),
              limits.MessageBurst + limits.MessagesPerSecond * figures.FloodSeconds)
        << figures.FloodLines << " lines in " << figures.FloodSeconds << " s";
    EXPECT_GE(static_cast<double>(figures.FloodLines), limits.MessagesPerSecond * figures.FloodSeconds / 2);
    // Under the sanitizers memory and time are theirs; the optimised build, which CI runs too, holds the budget.
#ifdef NDEBUG
    EXPECT_LE(figures.P99Milliseconds, 100) << "alone it took " << figures.QuietP99Milliseconds << " ms";
    EXPECT_LE(figures.MemoryMegabytes, 100);
#endif
}

TEST_F(HubUnderAttackTest, ADevicesCallsAreTakenAtItsRateOverAllItsConnections) {
    Start();
    const server::HubLimits limits;
    const auto first = Shaken("flooder");
    const auto second = Shaken("flooder");
    std::string calls;
    for (int call = 0; call < 200; ++call)
        calls += HubProtocol::Invocation("SendChat", Json::Object({{"message", "Flood"}}), Format("{}", call));
    const auto began = Clock::now();
    first->Send(calls);
    second->Send(calls);
    size_t answered = 0;
    for (const std::string& heard : {first->Read(2), second->Read(0.1)}) {
        for (size_t at = heard.find("\"invocationId\""); at != std::string::npos;
             at = heard.find("\"invocationId\"", at + 1))
            ++answered;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    // The burst, less the two handshakes, then the rate.
    EXPECT_LE(static_cast<double>(answered), limits.MessageBurst + limits.MessagesPerSecond * seconds);
    EXPECT_GE(static_cast<double>(answered), limits.MessageBurst - 2);
    EXPECT_FALSE(first->Ended() || second->Ended());
}

TEST_F(HubUnderAttackTest, ADeviceHasSoManyConnectionsAndTheHubSoManyInAll) {
    Start({.Connections = 6, .ConnectionsPerDevice = 4});
    std::vector<std::unique_ptr<RawHubClient>> open;
    for (int index = 0; index < 6; ++index) {
        auto client = std::make_unique<RawHubClient>(Local->Port(), IdentityOf(Secrets, "crowd"));
        EXPECT_EQ(client->Status(), index < 4 ? 101 : 429) << index;
        if (client->Status() == 101)
            open.push_back(std::move(client));
    }
    open.push_back(Shaken("reader"));
    open.push_back(Shaken("sleeper"));
    EXPECT_EQ(RawHubClient(Local->Port(), IdentityOf(Secrets, "flooder")).Status(), 503);

    // A connection that ends makes room, once the server has seen it go.
    open.erase(open.begin());
    int status = 0;
    for (const auto began = Clock::now(); status != 101 && Clock::now() - began < std::chrono::seconds(5);)
        status = RawHubClient(Local->Port(), IdentityOf(Secrets, "flooder")).Status();
    EXPECT_EQ(status, 101);
}

TEST_F(HubUnderAttackTest, NothingIsSaidBeforeTheHandshakeAndAConnectionWithoutOneEnds) {
    using std::chrono::milliseconds;
    Start({.Handshake = milliseconds(600), .KeepAlive = milliseconds(100)});
    RawHubClient silent(Local->Port(), IdentityOf(Secrets, "reader"));
    ASSERT_EQ(silent.Status(), 101);
    const auto began = Clock::now();
    EXPECT_EQ(silent.Read(0.4), "");
    EXPECT_FALSE(silent.Ended());
    EXPECT_EQ(silent.Read(3), "");
    EXPECT_TRUE(silent.Ended());
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(2));

    // One that shakes hands hears pings, and stays.
    const auto shaken = Shaken("sleeper");
    EXPECT_NE(shaken->Read(1).find(HubProtocol::Ping()), std::string::npos);
    EXPECT_FALSE(shaken->Ended());
}

TEST_F(HubUnderAttackTest, AMessageLongerThanTheLimitEndsTheConnectionBeforeItIsBuffered) {
    Start();
    const size_t limit = server::HubLimits().MessageBytes;
    const std::string part(limit / 2, ' ');
    struct Case {
        const char* Name;
        std::function<void(RawHubClient&)> Send;
    };
    const Case cases[] = {
        {"announced in its head",
         [&](RawHubClient& client) {
             client.SendHead(15 * 1024 * 1024);
             client.SendBytes(part);
         }},
        {"in frames that are each within it",
         [&](RawHubClient& client) {
             for (int frame = 0; frame < 3; ++frame) {
                 if (client.SendHead(part.size(), false, frame == 0))
                     client.SendBytes(part);
             }
         }},
        {"a hub message over WebSocket messages",
         [&](RawHubClient& client) {
             for (int message = 0; message < 3; ++message)
                 client.Send(part);
         }},
    };
    for (const Case& each : cases) {
        const auto client = Shaken("reader");
        each.Send(*client);
        client->Read(2);
        EXPECT_TRUE(client->Ended()) << each.Name;
    }
    // One within the limit is taken: the hub answers its call.
    const auto client = Shaken("sleeper");
    const std::string call = HubProtocol::Invocation(
        "SendChat", Json::Object({{"message", "Hello"}, {"details", std::string(limit - 200, 'd')}}), "1");
    ASSERT_LE(call.size(), limit);
    client->Send(call);
    EXPECT_NE(client->Read(1).find("\"invocationId\":\"1\""), std::string::npos);
    EXPECT_FALSE(client->Ended());
}

TEST(HubUnderAttack, AReaderThatStopsIsEndedOnceItFallsBehind) {
    const TempFolder folder;
    const SystemClock clock;
    server::GameServer server(folder / "hub.db", clock);
    const HubAttack::Secrets secrets = HubAttack::Prepare(folder / "hub.db", {.Unfinished = 0});
    const server::HubLimits limits;
    const server::HttpListener listener(server, server::LocalServer::Loopback, 0,
                                        server::HttpListener::DefaultConnections, limits);
    RawHubClient sleeper(listener.Port(), IdentityOf(secrets, "sleeper"), 4096);
    sleeper.Send(HubProtocol::HandshakeRequest());
    ASSERT_NE(sleeper.Read(1).find(HubProtocol::HandshakeResponse()), std::string::npos);

    constexpr size_t Pushes = 200, PushBytes = 64 * 1024;
    for (size_t push = 0; push < Pushes; ++push) {
        server.Change([&](server::Backend& backend) {
            backend.Realtime.SendToPlayer("sleeper", "Big", Json::Object({{"Text", std::string(PushBytes, 'b')}}));
        });
    }
    // What the kernel had taken arrives, and then the end.
    size_t heard = 0;
    for (const auto began = Clock::now(); !sleeper.Ended() && Clock::now() - began < std::chrono::seconds(10);)
        heard += sleeper.Read(0.1).size();
    EXPECT_TRUE(sleeper.Ended());
    EXPECT_LT(heard, Pushes * PushBytes / 2);
}

} // namespace
