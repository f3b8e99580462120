#include "engine/async/Scheduler.h"
#include "engine/json/JsonMapper.h"
#include "engine/net/HubConnection.h"
#include "engine/net/HubProtocol.h"
#include "engine/net/IHubTransport.h"
#include "net/hub/HubPushRegistry.h"
#include "net/hub/HubPushes.h"
#include "net/hub/HubRecordForms.h"
#include "net/hub/HubReplies.h"
#include "net/hub/SimpleServerResponseObject.h"
#include "tests/fuzz/Fuzz.h"

namespace {

/// A record as the game reads it from the hub, which must read back as it is written.
template <class Record>
void ReadBack(const Json& argument, std::string_view promise) {
    if (!argument.IsObject())
        return;
    const std::string written = ToJson(HubRecords::Read<Record>(argument)).ToText();
    FuzzCheck(ToJson(HubRecords::Read<Record>(HubProtocol::WireKeys(Json::Parse(written)))).ToText() == written,
              promise);
    if constexpr (requires(const Record& record) { record.ToString(); })
        (void)HubRecords::Read<Record>(argument).ToString();
}

void ReadEveryRecord(const Json& argument) {
    // Every push that a feature hears, through the reader that it registered.
    for (const HubPushRegistry::Push& push : HubPushRegistry::All())
        (void)push.Read(argument);
    ReadBack<ChatUpdatedRequest>(argument, "A chat line reads back as written");
    ReadBack<PleadUpdatedRequest>(argument, "A plea reads back as written");
    ReadBack<TeamInviteReceivedRequest>(argument, "A team invite reads back as written");
    ReadBack<UserStatusChangedRequest>(argument, "A status reads back as written");
    ReadBack<TeamEventUpdatedRequest>(argument, "A team event reads back as written");
    ReadBack<EventMilestoneReachedRequest>(argument, "A milestone reads back as written");
    ReadBack<TeamTournamentUpdatedRequest>(argument, "A team tournament reads back as written");
    ReadBack<DmUpdatedRequest>(argument, "A direct message reads back as written");
    ReadBack<PingRequest>(argument, "A ping reads back as written");
    ReadBack<SimpleServerResponseObject>(argument, "An envelope reads back as written");
    ReadBack<TypedServerResponseObject<DonateResponse>>(argument, "A donation's reply reads back as written");
    ReadBack<TypedServerResponseObject<SendChatResponse>>(argument, "A chat's reply reads back as written");
    ReadBack<TypedServerResponseObject<PleadResponse>>(argument, "A plea's reply reads back as written");
    ReadBack<TypedServerResponseObject<CreateTeamResponse>>(argument, "A new team's reply reads back as written");
    ReadBack<TypedServerResponseObject<JoinTeamResponse>>(argument, "A join's reply reads back as written");
    ReadBack<TypedServerResponseObject<SendTeamDmResponse>>(argument, "A team message's reply reads back as written");
}

/// The messages one by one, as the hub sends them: each push's argument and each reply's result.
void FuzzHubRecords(std::string_view input) {
    std::string buffer(input);
    for (const std::string& record : HubProtocol::TakeRecords(buffer)) {
        const std::optional<Json> message = Json::TryParse(record);
        if (!message)
            continue;
        HubProtocol::TypeOf(*message);
        HubProtocol::HandshakeError(*message);
        const Json code = HubProtocol::CodeKeys(*message);
        FuzzCheck(HubProtocol::CodeKeys(HubProtocol::WireKeys(code)) == code, "Keys travel and come back");
        const Json& arguments = (*message)["arguments"];
        ReadEveryRecord(arguments.IsArray() && arguments.Size() > 0 ? arguments[0] : *message);
        ReadEveryRecord((*message)["result"]);
    }
}

/// Holds the listener that the connection gives it, and closes as a carrier does: the news comes afterwards.
class Carrier final : public IHubTransport {
public:
    class Socket final : public IHubSocket {
    public:
        explicit Socket(Carrier& carrier) : _carrier(carrier) {}
        void Send(std::string) override {}
        void Close() override { _carrier.Closing = true; }

    private:
        Carrier& _carrier;
    };

    std::unique_ptr<IHubSocket> Open(HubSocketRequest, std::shared_ptr<IHubSocketListener> listener) override {
        Listener = std::move(listener);
        return std::make_unique<Socket>(*this);
    }

    /// Hands the text over, and then the end that it brought about.
    void Hear(std::string text) {
        if (!Listener)
            return;
        Listener->Received(std::move(text));
        if (Closing)
            std::exchange(Listener, nullptr)->Closed("");
    }

    std::shared_ptr<IHubSocketListener> Listener;
    bool Closing = false;
};

/// The whole stream through the game's own connection, in one piece or cut anywhere, once the handshake is through.
void FuzzHubConnection(std::string_view input) {
    const Scheduler scheduler;
    Carrier carrier;
    int heard = 0;
    {
        HubConnection connection(carrier, {.Url = "http://127.0.0.1:1/ws/realtime"});
        for (const char* method : {"ChatUpdated", "PleadUpdated", "UserStatusChanged", "DmUpdated", "Ping"})
            connection.On(method, [&heard](const Json& argument) {
                ReadEveryRecord(argument);
                ++heard;
            });
        connection.SetClosedHandler([](const std::string&) {});
        const Async<> start = connection.Start();
        carrier.Hear(HubProtocol::HandshakeResponse());
        FuzzCheck(connection.State() == HubConnectionState::Connected, "A good handshake connects");
        const size_t cut = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % input.size();
        carrier.Hear(std::string(input.substr(0, cut)));
        carrier.Hear(std::string(input.substr(cut)));
        if (carrier.Closing)
            FuzzCheck(connection.State() == HubConnectionState::Disconnected, "A closed connection says so");
    }
    if (carrier.Listener)
        std::exchange(carrier.Listener, nullptr)->Closed("");
}

FUZZ_READER("hub-records", FuzzHubRecords);
FUZZ_READER("hub-connection", FuzzHubConnection);

} // namespace
