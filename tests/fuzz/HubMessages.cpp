/*
 * Feeds fuzzed hub messages to the game's record readers, both directly and through a real
 * HubConnection on a fake transport. RecordReaders builds one shared table of pushes and replies;
 * HubRecordReaders makes a target of each entry, while the connection target runs the whole table
 * on an argument it hears. A std::runtime_error that reaches the harness counts as a refusal,
 * whereas a failed FuzzCheck throws std::logic_error and is a finding. The table is filled once
 * and kept, so it must not be asked for before the pushes have registered.
 */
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

#include <algorithm>
#include <functional>

namespace {

/// A record as the game reads it from the hub, which must read back as it is written.
template <class Record>
void ReadBack(const Json& argument, std::string_view promise) {
    if (!argument.IsObject())
        return;
    // The baseline is the text after one read and write, not the input, which may hold keys or
    // spellings that the record does not keep.
    const std::string written = ToJson(HubRecords::Read<Record>(argument)).ToText();
    FuzzCheck(ToJson(HubRecords::Read<Record>(HubProtocol::WireKeys(Json::Parse(written)))).ToText() == written,
              promise);
    if constexpr (requires(const Record& record) { record.ToString(); })
        (void)HubRecords::Read<Record>(argument).ToString();
}

/// Each way the game reads a record from the hub: each push that a feature hears, through the reader that it
/// registered, and each reply, which must read back as it was written.
struct RecordReader {
    std::string Name;
    std::function<void(const Json& argument)> Read;
};

// The stored lambda keeps the promise as a view, so its text must outlive the table, as a string
// literal does.
template <class Record>
RecordReader Reply(std::string name, std::string_view promise) {
    return {"hub-reply/" + name, [promise](const Json& argument) { ReadBack<Record>(argument, promise); }};
}

// Filled on the first call and not changed after, so references to its elements stay valid;
// HubRecordReaders hands them out.
const std::vector<RecordReader>& RecordReaders() {
    static const std::vector<RecordReader> readers = [] {
        std::vector<RecordReader> all;
        for (const HubPushRegistry::Push& push : HubPushRegistry::All()) {
            std::string name = "hub-push/" + push.Method;
            // Targets throws when two readers share a name. A second push of "Ping" becomes
            // "hub-push/Ping+" and a third "hub-push/Ping++", as the longer name is checked again.
            while (std::ranges::any_of(all, [&](const RecordReader& reader) { return reader.Name == name; }))
                name += "+";
            // What a push's reader returns is dropped, so only the way the read ends is tested,
            // not a read-back.
            all.push_back({name, [read = push.Read](const Json& argument) { (void)read(argument); }});
        }
        all.push_back(Reply<ChatUpdatedRequest>("ChatUpdated", "A chat line reads back as written"));
        all.push_back(Reply<PleadUpdatedRequest>("PleadUpdated", "A plea reads back as written"));
        all.push_back(Reply<TeamInviteReceivedRequest>("TeamInviteReceived", "A team invite reads back as written"));
        all.push_back(Reply<UserStatusChangedRequest>("UserStatusChanged", "A status reads back as written"));
        all.push_back(Reply<TeamEventUpdatedRequest>("TeamEventUpdated", "A team event reads back as written"));
        all.push_back(
            Reply<EventMilestoneReachedRequest>("EventMilestoneReached", "A milestone reads back as written"));
        all.push_back(
            Reply<TeamTournamentUpdatedRequest>("TeamTournamentUpdated", "A team tournament reads back as written"));
        all.push_back(Reply<DmUpdatedRequest>("DmUpdated", "A direct message reads back as written"));
        all.push_back(Reply<PingRequest>("Ping", "A ping reads back as written"));
        all.push_back(Reply<TeamUpdatedRequest>("TeamUpdated", "A team's change reads back as written"));
        all.push_back(Reply<TeamDeletedRequest>("TeamDeleted", "A team's end reads back as written"));
        all.push_back(Reply<TeamInviteRemovedRequest>("TeamInviteRemoved", "A withdrawn invite reads back as written"));
        all.push_back(Reply<StatsUpdatedRequest>("StatsUpdated", "A member's stats read back as written"));
        all.push_back(Reply<SimpleServerResponseObject>("Envelope", "An envelope reads back as written"));
        all.push_back(
            Reply<TypedServerResponseObject<DonateResponse>>("Donate", "A donation's reply reads back as written"));
        all.push_back(
            Reply<TypedServerResponseObject<SendChatResponse>>("SendChat", "A chat's reply reads back as written"));
        all.push_back(Reply<TypedServerResponseObject<PleadResponse>>("Plead", "A plea's reply reads back as written"));
        all.push_back(Reply<TypedServerResponseObject<CreateTeamResponse>>("CreateTeam",
                                                                           "A new team's reply reads back as written"));
        all.push_back(
            Reply<TypedServerResponseObject<JoinTeamResponse>>("JoinTeam", "A join's reply reads back as written"));
        all.push_back(Reply<TypedServerResponseObject<InviteToTeamResponse>>(
            "InviteToTeam", "An invite's reply reads back as written"));
        all.push_back(Reply<TypedServerResponseObject<SendDmResponse>>(
            "SendDm", "A direct message's reply reads back as written"));
        all.push_back(Reply<TypedServerResponseObject<SendTeamDmResponse>>(
            "SendTeamDm", "A team message's reply reads back as written"));
        return all;
    }();
    return readers;
}

// The first reader to throw ends the pass for this argument; the targets from HubRecordReaders run
// each reader alone.
void ReadEveryRecord(const Json& argument) {
    for (const RecordReader& reader : RecordReaders())
        reader.Read(argument);
}

/// The messages one by one, as the hub sends them, through one of the game's readers: each push's argument and each
/// reply's result.
void ReadHubRecords(const RecordReader& reader, std::string_view input) {
    std::string buffer(input);
    for (const std::string& record : HubProtocol::TakeRecords(buffer)) {
        // A record that is not JSON is skipped without a throw, so the records behind it are still
        // read.
        const std::optional<Json> message = Json::TryParse(record);
        if (!message)
            continue;
        HubProtocol::TypeOf(*message);
        HubProtocol::HandshakeError(*message);
        const Json code = HubProtocol::CodeKeys(*message);
        // The trip starts from the code form, because a fuzzed message may arrive with its keys in
        // any form.
        FuzzCheck(HubProtocol::CodeKeys(HubProtocol::WireKeys(code)) == code, "Keys travel and come back");
        const Json& arguments = (*message)["arguments"];
        // With "arguments":[{"a":1},2] the reader gets {"a":1}. With an empty list, or none, it
        // gets the whole message, so a bare record also reaches it.
        reader.Read(arguments.IsArray() && arguments.Size() > 0 ? arguments[0] : *message);
        reader.Read((*message)["result"]);
    }
}

std::vector<FuzzTarget> HubRecordReaders() {
    std::vector<FuzzTarget> targets;
    for (const RecordReader& reader : RecordReaders())
        targets.push_back({reader.Name, [&reader](std::string_view input) { ReadHubRecords(reader, input); }});
    return targets;
}

/// Holds the listener that the connection gives it, and closes as a carrier does: the news comes afterwards.
class Carrier final : public IHubTransport {
public:
    class Socket final : public IHubSocket {
    public:
        explicit Socket(Carrier& carrier) : _carrier(carrier) {}
        void Send(std::string) override {}
        // Only leaves a mark: Hear reports the end after Received has returned, so the connection
        // is not told of it in the middle of its own call.
        void Close() override { _carrier.Closing = true; }

    private:
        Carrier& _carrier;
    };

    // Opens no network connection and ignores the request, so the address given to HubConnection
    // is not dialled.
    std::unique_ptr<IHubSocket> Open(HubSocketRequest, std::shared_ptr<IHubSocketListener> listener) override {
        Listener = std::move(listener);
        return std::make_unique<Socket>(*this);
    }

    /// Hands the text over, and then the end that it brought about.
    void Hear(std::string text) {
        if (!Listener)
            return;
        Listener->Received(std::move(text));
        // Emptying Listener first means that one listener hears of its end once, and that text
        // handed over later is dropped. The temporary pointer keeps the listener alive during the
        // call.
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
        // Held in a local to the end of the block, so that the start is still there when the
        // handshake arrives on the next line.
        const Async<> start = connection.Start();
        carrier.Hear(HubProtocol::HandshakeResponse());
        FuzzCheck(connection.State() == HubConnectionState::Connected, "A good handshake connects");
        // An input of 10 bytes that begins with "a" (97) is cut at 97 % 10 = 7, into pieces of 7
        // and 3. The empty case is apart because the remainder by zero is undefined.
        const size_t cut = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % input.size();
        carrier.Hear(std::string(input.substr(0, cut)));
        carrier.Hear(std::string(input.substr(cut)));
        if (carrier.Closing)
            FuzzCheck(connection.State() == HubConnectionState::Disconnected, "A closed connection says so");
    }
    // The connection was destroyed at the brace above, so this end reaches a listener whose owner
    // is gone, which it must survive.
    if (carrier.Listener)
        std::exchange(carrier.Listener, nullptr)->Closed("");
}

// Only the function is registered at startup; the table is built when Targets calls it, after the
// pushes of other files have registered.
FUZZ_READERS(HubRecordReaders);
FUZZ_READER("hub-connection", FuzzHubConnection);

} // namespace
