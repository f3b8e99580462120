#include "engine/json/Json.h"
#include "engine/net/HubConnection.h"
#include "engine/net/HubProtocol.h"
#include "engine/net/IHubTransport.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

// The client's connection on its own, over a socket that the test works by hand: it closes only when told to.

namespace {

class HandSocket final : public IHubSocket {
public:
    void Send(std::string text) override { Sent.push_back(std::move(text)); }
    void Close() override { CloseAsked = true; }

    std::vector<std::string> Sent;
    bool CloseAsked = false;
};

class HandTransport final : public IHubTransport {
public:
    std::unique_ptr<IHubSocket> Open(HubSocketRequest, std::shared_ptr<IHubSocketListener> listener) override {
        Listener = std::move(listener);
        auto socket = std::make_unique<HandSocket>();
        Socket = socket.get();
        return socket;
    }

    std::shared_ptr<IHubSocketListener> Listener;
    HandSocket* Socket = nullptr;
};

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
    Push("ChatUpdated", Json::Object({{"message", "before"}}));

    // The socket's close takes a while, as over a network; what the hub sends meanwhile is not heard.
    const Async<> disposal = Connection.Dispose();
    EXPECT_TRUE(Transport.Socket->CloseAsked);
    EXPECT_EQ(Connection.State(), HubConnectionState::Disconnected);
    Push("ChatUpdated", Json::Object({{"message", "after"}}));
    Frames();
    EXPECT_TRUE(disposal.IsRunning());

    Transport.Listener->Closed("");
    Frames();
    EXPECT_TRUE(disposal.IsDone());
    EXPECT_THAT(heard, testing::ElementsAre("before"));
}

} // namespace
