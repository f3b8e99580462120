/*
 * Drives a HubConnection through a fake transport whose socket does nothing by itself. The
 * transport keeps the listener that the connection hands it, and a test speaks as the hub through
 * that listener: handshake, pushes, then the close. Frames() runs between such events and the
 * checks on waiting coroutines. The tests cover the gap between asking a socket to close and its
 * closing, calls pending when the connection ends, and silencing a connection while a handler runs
 * on another thread.
 */
#include "engine/json/Json.h"
#include "engine/net/HubConnection.h"
#include "engine/net/HubProtocol.h"
#include "engine/net/IHubTransport.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

// The client's connection on its own, over a socket that the test works by hand: it closes only when told to.

namespace {

class HandSocket final : public IHubSocket {
public:
    void Send(std::string text) override { Sent.push_back(std::move(text)); }
    // Only notes the request. The connection learns of the close when a test calls Closed on the
    // listener, so pushes can be sent in between.
    void Close() override { CloseAsked = true; }

    std::vector<std::string> Sent;
    bool CloseAsked = false;
};

class HandTransport final : public IHubTransport {
public:
    // The caller owns the socket, so Socket is valid only while the caller keeps it. Another Open
    // replaces both Listener and Socket: they belong to the connection that started last.
    std::unique_ptr<IHubSocket> Open(HubSocketRequest, std::shared_ptr<IHubSocketListener> listener) override {
        Listener = std::move(listener);
        auto socket = std::make_unique<HandSocket>();
        Socket = socket.get();
        return socket;
    }

    std::shared_ptr<IHubSocketListener> Listener;
    HandSocket* Socket = nullptr;
};

// Turns a HubError from the start into text, so the returned task ends normally and the test can
// read the reason. The coroutine holds references, so the connection and the string must outlive
// it.
Async<> StartCatching(HubConnection& connection, std::string& error) {
    try {
        co_await connection.Start();
    } catch (const HubError& failure) {
        error = failure.what();
    }
}

class HubConnectionEndTest : public EngineTest {
protected:
    void Push(std::string_view method, const Json& record) {
        Transport.Listener->Received(HubProtocol::Invocation(method, record));
    }

    HandTransport Transport;
    HubConnection Connection{Transport, {.Url = "http://hub.invalid/ws/realtime"}};
};

TEST_F(HubConnectionEndTest, OnceItsDisposalBeginsItIsNoLongerConnectedAndHandsOnNoPush) {
    std::vector<std::string> heard;
    Connection.On("ChatUpdated", [&](const Json& chat) { heard.push_back(chat["message"].TryString()); });
    const Async<> start = Connection.Start();
    Transport.Listener->Received(HubProtocol::HandshakeResponse(""));
    Frames();
    ASSERT_TRUE(start.IsDone());
    ASSERT_EQ(Connection.State(), HubConnectionState::Connected);
    // The handler runs within this call, on the thread that pushes, so no Frames() is needed
    // before the disposal.
    Push("ChatUpdated", Json::Object({{"message", "before"}}));

    // The socket's close takes a while, as over a network; what the hub sends meanwhile is not heard.
    const Async<> disposal = Connection.Dispose();
    EXPECT_TRUE(Transport.Socket->CloseAsked);
    EXPECT_EQ(Connection.State(), HubConnectionState::Disconnected);
    Push("ChatUpdated", Json::Object({{"message", "after"}}));
    Frames();
    // The state changes at once, but the disposal itself waits until the listener hears Closed.
    EXPECT_TRUE(disposal.IsRunning());

    Transport.Listener->Closed("");
    Frames();
    EXPECT_TRUE(disposal.IsDone());
    EXPECT_THAT(heard, testing::ElementsAre("before"));
}

TEST_F(HubConnectionEndTest, ACallThatItsOwnDisposalEndsIsCutShortAndOneThatTheHubEndsFails) {
    const auto connect = [&](HubConnection& connection) {
        const Async<> start = connection.Start();
        Transport.Listener->Received(HubProtocol::HandshakeResponse(""));
        Frames();
        ASSERT_EQ(connection.State(), HubConnectionState::Connected);
    };
    // Result() rethrows what ended the call, and is read only once the call is done. HubCallCut is
    // caught first so that it is told apart even where it is a kind of HubError as well.
    const auto thrown = [&](const Async<Json>& call) -> std::string {
        try {
            call.Result();
        } catch (const HubCallCut& cut) {
            return std::string("cut: ") + cut.what();
        } catch (const HubError& error) {
            return std::string("failed: ") + error.what();
        }
        return "answered";
    };

    connect(Connection);
    const Async<Json> waiting = Connection.Invoke("Plead", Json::Object());
    const Async<> disposal = Connection.Dispose();
    Transport.Listener->Closed("");
    Frames();
    ASSERT_TRUE(waiting.IsDone() && disposal.IsDone());
    EXPECT_EQ(thrown(waiting), "cut: The hub connection was closed before the reply came");

    // The hub's end, clean or broken, is a failure of the call.
    for (const std::string error : {"", "The hub connection was lost: Connection reset by peer"}) {
        HubConnection other{Transport, {.Url = "http://hub.invalid/ws/realtime"}};
        connect(other);
        const Async<Json> call = other.Invoke("Plead", Json::Object());
        Transport.Listener->Closed(error);
        Frames();
        ASSERT_TRUE(call.IsDone());
        EXPECT_EQ(thrown(call), "failed: " + (error.empty() ? std::string("The hub connection ended") : error));
    }
}

TEST_F(HubConnectionEndTest, ASilencedConnectionHandsNothingOnEvenWhenItsHandshakeComesLateAndWaitsForAHandler) {
    // The owner goes while the start still waits: what the hub sends afterwards reaches none of its handlers.
    std::vector<std::string> heard;
    Connection.On("ChatUpdated", [&](const Json& chat) { heard.push_back(chat["message"].TryString()); });
    Connection.SetClosedHandler([&](const std::string&) { heard.push_back("closed"); });
    std::string startError;
    const Async<> start = StartCatching(Connection, startError);
    Connection.Silence();
    EXPECT_TRUE(Transport.Socket->CloseAsked);
    Transport.Listener->Received(HubProtocol::HandshakeResponse(""));
    Push("ChatUpdated", Json::Object({{"message", "late"}}));
    Transport.Listener->Closed("");
    Frames();
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_TRUE(start.IsDone());
    // Silencing mutes the handlers, not the start: the waiting coroutine still ends, with an
    // error, instead of hanging.
    EXPECT_EQ(startError, "The hub connection ended as it opened");

    // A handler already running on the carrier's thread is waited for.
    HubConnection other{Transport, {.Url = "http://hub.invalid/ws/realtime"}};
    std::atomic<bool> entered = false;
    std::atomic<bool> finished = false;
    other.On("ChatUpdated", [&](const Json&) {
        entered = true;
        // Keeps the handler busy long enough for Silence() to be called inside it; if Silence()
        // did not wait, finished would still be false at the check.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    const Async<> otherStart = other.Start();
    Transport.Listener->Received(HubProtocol::HandshakeResponse(""));
    Frames();
    ASSERT_EQ(other.State(), HubConnectionState::Connected);
    std::thread carrier([&] { Push("ChatUpdated", Json::Object({{"message", "slow"}})); });
    // Silencing before the handler is entered could suppress the push, and the wait would go
    // untested.
    while (!entered)
        std::this_thread::yield();
    other.Silence();
    EXPECT_TRUE(finished);
    carrier.join();
}

} // namespace
