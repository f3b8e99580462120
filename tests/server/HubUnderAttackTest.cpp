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
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define SANITIZED_HEAP 1
#endif
#endif

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The realtime hub's carrier against clients of raw bytes on the loopback: what each connection, each device and all
// of them may take, and what one attacker costs the others.

namespace {

using Clock = std::chrono::steady_clock;
using HubAttack::IdentityOf;

/// The ids of the calls that were answered, in the order that the answers came.
std::vector<std::string> AnsweredIds(std::string_view heard) {
    constexpr std::string_view Key = "\"invocationId\":\"";
    std::vector<std::string> ids;
    for (size_t at = heard.find(Key); at != std::string::npos; at = heard.find(Key, at)) {
        at += Key.size();
        ids.emplace_back(heard.substr(at, heard.find('"', at) - at));
    }
    return ids;
}

size_t HeapInUse() {
#ifdef SANITIZED_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class HubUnderAttackTest : public testing::Test {
protected:
    void Start(const server::HubLimits& limits = {}, const std::vector<std::string>& trustedProxies = {}) {
        Local.emplace(Database, server::LocalServer::Loopback, 0, server::HttpListener::DefaultConnections, limits,
                      trustedProxies);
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

/// An open connection that waits for its next message holds room for what the game sends, not for the longest that
/// it may send; a long message's room goes once it has been taken.
TEST_F(HubUnderAttackTest, AConnectionThatWaitsHoldsLittle) {
    Start({.ConnectionsPerDevice = 40, .MessagesPerSecond = 1000, .MessageBurst = 1000});
    const auto waitForServer = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    auto long_ = Shaken("crowd");
    waitForServer();
    const size_t before = HeapInUse();
    std::vector<std::unique_ptr<RawHubClient>> open;
    for (int index = 0; index < 32; ++index)
        open.push_back(Shaken("crowd"));
    waitForServer();
    const size_t each = (HeapInUse() - before) / open.size();
    EXPECT_LT(each, 24 * 1024) << each << " bytes for each open connection";

    // A call of almost the whole limit leaves that connection as small as a short call does.
    const auto call = [&](size_t padding) {
        EXPECT_TRUE(long_->Send(Format(R"({{"type":1,"invocationId":"1","target":"Nothing","arguments":[]{}}})",
                                       std::string(padding, ' ')) +
                                std::string(1, HubProtocol::RecordSeparator)));
        long_->Read(0.3);
        waitForServer();
        return HeapInUse();
    };
    // The server keeps what a call compiles once it comes again.
    call(0);
    call(0);
    const size_t afterShort = call(0);
    const size_t afterLong = call(server::HubLimits().MessageBytes - 200);
    // Held, the long message's room would be the whole limit; half of it leaves room for what the server's other
    // work holds for a moment on a busy machine (8 KiB was once exceeded by 295 bytes there).
    EXPECT_LT(afterLong, afterShort + server::HubLimits().MessageBytes / 2)
        << afterLong - afterShort << " bytes: the long message's room is held";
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

TEST_F(HubUnderAttackTest, AHubMessageLongerThanTheLimitEndsItsConnectionHoweverItArrives) {
    Start();
    const size_t limit = server::HubLimits().MessageBytes;
    // Three of them, and no separator.
    const std::string part(limit / 2, ' ');
    struct Case {
        const char* Name;
        std::function<void(RawHubClient&)> Send;
    };
    const Case cases[] = {
        {"in a frame that announces more",
         [&](RawHubClient& client) {
             client.SendHead(15 * 1024 * 1024);
             for (int piece = 0; piece < 3; ++piece)
                 client.SendBytes(part);
         }},
        {"in frames of one WebSocket message",
         [&](RawHubClient& client) {
             for (int frame = 0; frame < 3; ++frame) {
                 if (client.SendHead(part.size(), frame == 2, frame == 0))
                     client.SendBytes(part);
             }
         }},
        {"over WebSocket messages",
         [&](RawHubClient& client) {
             for (int message = 0; message < 3; ++message)
                 client.Send(part);
         }},
        {"after whole ones in the same WebSocket message",
         [&](RawHubClient& client) {
             client.Send(HubProtocol::Invocation("SendChat", Json::Object({{"message", "Hello"}}), "1") + part + part +
                         part);
         }},
    };
    for (const Case& each : cases) {
        const auto client = Shaken("reader");
        each.Send(*client);
        client->Read(2);
        EXPECT_TRUE(client->Ended()) << each.Name;
    }

    // One of the limit's length, with its separator, is taken: the hub answers its call. A byte more is not.
    for (const size_t length : {limit, limit + 1}) {
        const auto client = Shaken("sleeper");
        const auto call = [](size_t details) {
            return HubProtocol::Invocation(
                "SendChat", Json::Object({{"message", "Hello"}, {"details", std::string(details, 'd')}}), "1");
        };
        const std::string sent = call(length - call(0).size());
        ASSERT_EQ(sent.size(), length);
        client->Send(sent);
        const std::string heard = client->Read(1);
        EXPECT_EQ(AnsweredIds(heard), length == limit ? std::vector<std::string>{"1"} : std::vector<std::string>{})
            << length;
        EXPECT_EQ(client->Ended(), length > limit) << length;
    }
}

TEST_F(HubUnderAttackTest, AWebSocketMessageCarriesAnyNumberOfHubMessagesEachWithinTheLimit) {
    // The rate is not what is held here.
    Start({.MessagesPerSecond = 5000, .MessageBurst = 5000});
    constexpr int Calls = 1000;
    std::string calls;
    std::vector<std::string> ids;
    for (int call = 0; call < Calls; ++call) {
        ids.push_back(Format("{}", call));
        calls += HubProtocol::Invocation("SendChat", Json::Object({{"message", Format("Line {}", call)}}), ids.back());
    }
    ASSERT_GT(calls.size(), 2 * server::HubLimits().MessageBytes);
    // Cut anywhere, through the middle of a hub message too.
    constexpr size_t Piece = 1000;
    struct Case {
        const char* Name;
        std::function<void(RawHubClient&)> Send;
    };
    const Case cases[] = {
        {"in one frame", [&](RawHubClient& client) { client.Send(calls); }},
        {"in frames of one WebSocket message",
         [&](RawHubClient& client) {
             for (size_t at = 0; at < calls.size(); at += Piece) {
                 const std::string_view piece = std::string_view(calls).substr(at, Piece);
                 if (client.SendHead(piece.size(), at + Piece >= calls.size(), at == 0))
                     client.SendBytes(piece);
             }
         }},
        {"over WebSocket messages",
         [&](RawHubClient& client) {
             for (size_t at = 0; at < calls.size(); at += Piece)
                 client.Send(std::string_view(calls).substr(at, Piece));
         }},
    };
    for (const Case& each : cases) {
        const auto client = Shaken("reader");
        each.Send(*client);
        std::string heard;
        for (const auto began = Clock::now();
             AnsweredIds(heard).size() < Calls && !client->Ended() && Clock::now() - began < std::chrono::seconds(20);)
            heard += client->Read(0.1);
        EXPECT_EQ(AnsweredIds(heard), ids) << each.Name;
        EXPECT_FALSE(client->Ended()) << each.Name;
    }
}

TEST_F(HubUnderAttackTest, AnAddressHasSoManyConnectionsWhateverItsDevicesButTheLoopbacksOwnHasNoSuchCap) {
    Start();
    const server::HubLimits limits;
    ASSERT_GT(Scale.Unfinished, limits.ConnectionsPerAddress);
    const auto connect = [&](size_t device, const char* from) {
        return std::make_unique<RawHubClient>(Local->Port(), IdentityOf(Secrets, Format("hoarder{}", device)), 0, from);
    };
    // One caller's new devices, each with one connection.
    std::vector<std::unique_ptr<RawHubClient>> caller;
    for (size_t device = 0; device < Scale.Unfinished; ++device) {
        auto client = connect(device, "127.0.0.2");
        EXPECT_EQ(client->Status(), device < limits.ConnectionsPerAddress ? 101 : 429) << device;
        if (client->Status() == 101)
            caller.push_back(std::move(client));
    }
    // Another address is let in, and so are as many of the loopback's own as the device's cap allows.
    EXPECT_EQ(connect(Scale.Unfinished - 1, "127.0.0.3")->Status(), 101);
    std::vector<std::unique_ptr<RawHubClient>> own;
    for (size_t device = 0; device < Scale.Unfinished; ++device) {
        own.push_back(connect(device, nullptr));
        EXPECT_EQ(own.back()->Status(), 101) << device;
    }

    // A connection that ends makes room for its address, once the server has seen it go.
    caller.erase(caller.begin());
    int status = 0;
    for (const auto began = Clock::now(); status != 101 && Clock::now() - began < std::chrono::seconds(5);)
        status = connect(Scale.Unfinished - 1, "127.0.0.2")->Status();
    EXPECT_EQ(status, 101);
}

TEST_F(HubUnderAttackTest, WhenAllAreTakenACallerWithFewerTakesTheNewestPlaceOfTheCallerWithTheMost) {
    Start({.Connections = 6, .ConnectionsPerAddress = 3});
    size_t devices = 0;
    const auto connect = [&](const char* from) {
        return std::make_unique<RawHubClient>(Local->Port(), IdentityOf(Secrets, Format("hoarder{}", devices++)), 0,
                                              from);
    };
    // Two hosts take every place, each as many as its cap allows.
    std::vector<std::unique_ptr<RawHubClient>> held;
    for (const char* from : {"127.0.0.2", "127.0.0.3"})
        for (int each = 0; each < 3; ++each) {
            held.push_back(connect(from));
            ASSERT_EQ(held.back()->Status(), 101) << from;
        }
    // A third is let in until it holds as many as the others, below its cap.
    const auto first = connect("127.0.0.4");
    EXPECT_EQ(first->Status(), 101);
    const auto second = connect("127.0.0.4");
    EXPECT_EQ(second->Status(), 101);
    EXPECT_EQ(connect("127.0.0.4")->Status(), 503);
    // Each time the newest of a host that held the most made room.
    std::vector<bool> ended;
    for (const auto& client : held) {
        for (const auto began = Clock::now();
             !client->Ended() && Clock::now() - began < std::chrono::milliseconds(500);)
            client->Read(0.05);
        ended.push_back(client->Ended());
    }
    EXPECT_EQ(ended, std::vector<bool>({false, false, true, false, false, true}));
    EXPECT_FALSE(first->Ended() || second->Ended());
}

TEST_F(HubUnderAttackTest, AnIpV6CallerIsItsSlash64AndOnlyATrustedProxyNamesItsCallers) {
    Start({}, {"127.0.0.2"});
    const server::HubLimits limits;
    ASSERT_GT(Scale.Unfinished, limits.ConnectionsPerAddress + 1);
    const auto connect = [&](size_t device, const char* from, const std::string& forwardedFor) {
        RawHubClient::Headers headers = IdentityOf(Secrets, Format("hoarder{}", device));
        headers.emplace_back("X-Forwarded-For", forwardedFor);
        return std::make_unique<RawHubClient>(Local->Port(), headers, 0, from);
    };
    // Behind the proxy, a host of one /64 with an address for each connection.
    std::vector<std::unique_ptr<RawHubClient>> open;
    for (size_t device = 0; device <= limits.ConnectionsPerAddress; ++device) {
        open.push_back(connect(device, "127.0.0.2", Format("203.0.113.9, 2001:db8:1:2:{:x}::1", device)));
        EXPECT_EQ(open.back()->Status(), device < limits.ConnectionsPerAddress ? 101 : 429) << device;
    }
    // Another behind the same proxy is let in.
    open.push_back(connect(limits.ConnectionsPerAddress + 1, "127.0.0.2", "2001:db8:1:3::1"));
    EXPECT_EQ(open.back()->Status(), 101);
    // A header of another is not read: the caller is its own address.
    for (size_t device = 0; device <= limits.ConnectionsPerAddress; ++device) {
        open.push_back(connect(device, "127.0.0.3", Format("2001:db8:{:x}::1", device)));
        EXPECT_EQ(open.back()->Status(), device < limits.ConnectionsPerAddress ? 101 : 429) << device;
    }
}

TEST_F(HubUnderAttackTest, ThroughATrustedProxyOnTheLoopbackNoCallerIsTheLoopbacksOwn) {
    Start({}, {"127.0.0.1"});
    const server::HubLimits limits;
    ASSERT_GT(Scale.Unfinished, limits.ConnectionsPerAddress);
    const auto connect = [&](size_t device, std::string_view forwardedFor) {
        RawHubClient::Headers headers = IdentityOf(Secrets, Format("hoarder{}", device));
        if (!forwardedFor.empty())
            headers.emplace_back("X-Forwarded-For", std::string(forwardedFor));
        return std::make_unique<RawHubClient>(Local->Port(), headers);
    };
    // The proxy's own connections that name nobody it heard from are one caller, capped as any other.
    std::vector<std::unique_ptr<RawHubClient>> open;
    for (size_t device = 0; device < Scale.Unfinished; ++device) {
        open.push_back(connect(device, ""));
        EXPECT_EQ(open.back()->Status(), device < limits.ConnectionsPerAddress ? 101 : 429) << device;
    }
    // So are those whose header names only the proxy, or the loopback through it, or nothing that it could write.
    for (const std::string_view forwardedFor : {"127.0.0.1", "nonsense", "127.0.0.1, 127.0.0.1"})
        EXPECT_EQ(connect(0, forwardedFor)->Status(), 429) << forwardedFor;
    // A caller that it names is let in.
    EXPECT_EQ(connect(0, "203.0.113.9")->Status(), 101);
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
