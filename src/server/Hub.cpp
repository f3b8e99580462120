/*
 * Keeps a session for each hub connection, turns the text that arrives on it into calls of the
 * methods that features register, and sends answers and pushes back. A connection passes through
 * `Open`, then `Receive` for its handshake and its messages, then `Closed`; only between a good
 * handshake and `Closed` does it count as connected. `Invoke` runs a method inside a database
 * transaction while pushes are held, so that they leave after the commit or not at all. Outgoing
 * messages go through `Deliver`, which either sends or adds to the held ones. The sessions, the
 * holding flag and the held messages have no lock, so calls must come one at a time.
 */
#include "server/Hub.h"

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/UrlCoding.h"
#include "engine/base/Utf8.h"
#include "engine/net/HubProtocol.h"
#include "server/Feature.h"
#include "server/Limits.h"
#include "server/PlainText.h"
#include "server/Users.h"
#include "server/world/Peers.h"
#include "server/world/World.h"

namespace server {
namespace {

/// A message may arrive in parts, but no client of ours sends one this long.
constexpr size_t MaxBufferedBytes = 1 << 20;
/// What a session's buffer keeps between messages: the game's take a few hundred bytes.
constexpr size_t KeptBufferBytes = 4 * 1024;
/// The `Code` of a successful call in the game's table of errors.
constexpr int64_t SuccessCode = 1;

// Searches the features in order, so the first of two methods with the same name wins. Null if no
// feature has it.
const HubMethod* MethodNamed(std::string_view name) {
    for (const Feature& feature : Feature::All()) {
        for (const HubMethod& method : feature.HubMethods) {
            if (method.Name == name)
                return &method;
        }
    }
    return nullptr;
}

Json Envelope(bool success, int64_t code, std::string_view message, Json result) {
    return Json::Object({{"Success", success}, {"Code", code}, {"Message", message}, {"Result", std::move(result)}});
}

/// Where the official client asks how to connect, before it opens the WebSocket.
Answer Negotiate(Backend& backend, const Request& request) {
    // Called for its effect and its refusal alone: the player it returns is not needed, as `Open`
    // connects again from the upgrade's own headers.
    Players::Connect(backend, request);
    const Json webSocket = Json::Object({{"transport", "WebSockets"}, {"transferFormats", Json::Array({"Text"})}});
    // Neither id is kept here, and `Open` finds its player without them.
    return Answer::Of(Json::Object({{"connectionId", backend.Dice.NewGuid()},
                                    {"connectionToken", backend.Dice.NewGuid()},
                                    {"negotiateVersion", 1},
                                    {"availableTransports", Json::Array({webSocket})}}));
}

} // namespace

struct Hub::Session {
    /// Its carrier keeps it; a connection outlives its carrier only while the server shuts down.
    std::weak_ptr<HubPeer> Peer;
    // Kept for the whole connection, because `Announce` reads the headers again when the player
    // leaves.
    HubCaller Caller;
    // Text received but not yet taken as whole records, such as the first half of a message that
    // came in two parts.
    std::string Buffer;
    // Set once the handshake has succeeded. Until then the session gets no pushes and does not
    // make its player connected.
    bool Shaken = false;
};

// These are defaulted here rather than in the header because destroying the map of sessions needs
// the complete `Session`.
Hub::Hub() = default;
Hub::~Hub() = default;
Hub::Hub(Hub&&) noexcept = default;
Hub& Hub::operator=(Hub&&) noexcept = default;

void Hub::SendToPlayer(const std::string& userId, std::string_view method, const Json& record) {
    std::string message;
    for (const auto& [peer, session] : _sessions) {
        if (!session->Shaken || session->Caller.Player.UserId != userId)
            continue;
        // Built for the first session that matches and reused for the player's others, so a player
        // who is not connected costs no conversion.
        if (message.empty())
            message = HubProtocol::Invocation(method, HubProtocol::WireKeys(record));
        Deliver(*session, message);
    }
}

void Hub::SendToTeam(Backend& backend, int64_t teamId, std::string_view method, const Json& record,
                     const std::string& except) {
    // Team 0 stands for no team, so there is nobody to tell.
    if (teamId == 0)
        return;
    for (const std::string& member : World::RealMembers(backend, teamId)) {
        if (member != except)
            SendToPlayer(member, method, record);
    }
}

bool Hub::IsConnected(const std::string& userId) const {
    return std::ranges::any_of(_sessions, [&](const auto& entry) {
        return entry.second->Shaken && entry.second->Caller.Player.UserId == userId;
    });
}

// The order is that of the peers' addresses in the map, so it says nothing about who came first.
std::vector<std::string> Hub::ConnectedPlayers() const {
    std::vector<std::string> players;
    for (const auto& [peer, session] : _sessions) {
        if (session->Shaken && std::ranges::find(players, session->Caller.Player.UserId) == players.end())
            players.push_back(session->Caller.Player.UserId);
    }
    return players;
}

void Hub::Open(Backend& backend, const Request& upgrade, std::shared_ptr<HubPeer> peer) {
    Player player = Players::Connect(backend, upgrade);
    // Taken before `peer` is handed on. The address only identifies the session; sending goes
    // through the weak pointer.
    const HubPeer* key = peer.get();
    _sessions[key] = std::make_unique<Session>(Session{std::move(peer), {std::move(player), upgrade.Headers}});
}

void Hub::Receive(Backend& backend, const HubPeer& peer, std::string_view text) {
    // Text from a peer that was never opened, or is already closed, is ignored.
    const auto found = _sessions.find(&peer);
    if (found == _sessions.end())
        return;
    Session& session = *found->second;
    session.Buffer += text;
    // Measured before records are taken out, so whole messages count too: a buffer of exactly
    // 1,048,576 bytes passes, and one byte more ends the connection with nothing of it handled.
    if (session.Buffer.size() > MaxBufferedBytes)
        return Close(session);

    // The records own their text, so the buffer can shrink below while they are still to be
    // handled.
    const std::vector<std::string> records = HubProtocol::TakeRecords(session.Buffer);
    // The room that a long message took goes with it, rather than staying with the session while it is open.
    if (session.Buffer.capacity() > KeptBufferBytes && session.Buffer.size() <= KeptBufferBytes)
        session.Buffer.shrink_to_fit();
    // After a peer's `Close` the session may be gone, so nothing touches it again.
    for (const std::string& record : records) {
        const std::optional<Json> message = Json::TryParse(record);
        if (!session.Shaken) {
            const std::optional<std::string> error =
                message ? HubProtocol::HandshakeError(*message) : "The handshake is no JSON";
            Deliver(session, HubProtocol::HandshakeResponse(error.value_or("")));
            if (error)
                return Close(session);
            // Asked before `Shaken` is set, since afterwards this session would itself make the
            // answer true and nobody would be announced. A player's second device finds the first
            // one connected and stays quiet.
            const bool first = !IsConnected(session.Caller.Player.UserId);
            session.Shaken = true;
            if (first)
                Announce(backend, session, World::StatusChange::LoggedOn);
            // Further records of the same text are then handled as messages, so a client may send
            // its first call along with the handshake.
            continue;
        }
        if (!message) {
            Deliver(session, HubProtocol::Close("A message is no JSON"));
            return Close(session);
        }
        // A message without a recognised type is treated as a ping, and so ignored.
        switch (HubProtocol::TypeOf(*message).value_or(HubProtocol::MessageType::Ping)) {
        case HubProtocol::MessageType::Invocation: Invoke(backend, session, *message); break;
        case HubProtocol::MessageType::StreamInvocation:
            Deliver(session,
                    HubProtocol::CompletionError((*message)["invocationId"].TryString(), "This hub serves no streams"));
            break;
        case HubProtocol::MessageType::Close: return Close(session);
        default:
            // Pings, and what a later version of the protocol may add.
            break;
        }
    }
}

void Hub::Closed(Backend& backend, const HubPeer& peer) {
    const auto found = _sessions.find(&peer);
    if (found == _sessions.end())
        return;
    // Moved out before the entry is erased, as the announcement still needs the caller. The
    // erasure must precede `IsConnected`, which would otherwise count the connection that has just
    // ended. With two devices open, closing one announces nothing and closing the second announces
    // the departure.
    const std::unique_ptr<Session> session = std::move(found->second);
    _sessions.erase(found);
    if (session->Shaken && !IsConnected(session->Caller.Player.UserId))
        Announce(backend, *session, World::StatusChange::LoggedOff);
}

void Hub::Hold() {
    // A flag and not a count: one `Release` ends the holding however often `Hold` was called, so
    // pairs cannot be nested.
    _holding = true;
}

void Hub::Release(bool send) {
    _holding = false;
    // Emptied whether or not the messages are sent, so that dropped ones cannot leave with the
    // next release.
    std::vector<std::pair<std::weak_ptr<HubPeer>, std::string>> held = std::exchange(_held, {});
    if (!send)
        return;
    for (auto& [peer, message] : held) {
        if (const std::shared_ptr<HubPeer> alive = peer.lock())
            alive->Send(std::move(message));
    }
}

void Hub::Deliver(const Session& session, std::string message) {
    // The peer is held weakly and not the session, which may be gone by the release; a peer that
    // has ended by then is skipped.
    if (_holding)
        _held.emplace_back(session.Peer, std::move(message));
    else if (const std::shared_ptr<HubPeer> peer = session.Peer.lock())
        peer->Send(std::move(message));
}

void Hub::Close(const Session& session) {
    if (const std::shared_ptr<HubPeer> peer = session.Peer.lock())
        peer->Close();
}

void Hub::Invoke(Backend& backend, Session& session, const Json& message) {
    const std::string id = message["invocationId"].TryString();
    const std::string target = message["target"].TryString();
    const Json& arguments = message["arguments"];
    const HubMethod* method = MethodNamed(target);
    // A call without an invocation id expects no answer, so its result and its errors alike go
    // unsent.
    const auto answer = [&](std::string completion) {
        if (!id.empty())
            Deliver(session, std::move(completion));
    };
    // Taken for good, even from a call that fails for another reason.
    std::optional<int64_t> refused;
    {
        Database::Transaction transaction(backend.Store);
        refused = Peers::TakeRefusal(backend, target);
        transaction.Commit();
    }
    // A refusal is a completed call whose envelope says `Success` false, whereas an unknown method
    // or a wrong argument count is an error of the call itself.
    if (refused)
        return answer(HubProtocol::Completion(
            id, HubProtocol::WireKeys(Envelope(false, *refused, Format("'{}' is refused", target), nullptr))));
    if (!method)
        return answer(HubProtocol::CompletionError(id, Format("Unknown hub method '{}'", target)));
    if (!arguments.IsArray() || arguments.Size() != 1)
        return answer(HubProtocol::CompletionError(id, Format("'{}' takes one argument", target)));

    Json envelope;
    // Begins before the handler runs, so that whatever it pushes waits for the commit. Each way
    // out below must release, or later messages would stay held.
    Hold();
    try {
        // Declared inside the `try`, so an exception destroys it uncommitted before a `catch`
        // block runs.
        Database::Transaction transaction(backend.Store);
        Json result = method->Handler(backend, session.Caller, HubProtocol::CodeKeys(arguments[0]));
        transaction.Commit();
        // Comes after the commit, so no client hears of a change that was not stored; if the
        // commit throws, the pushes are dropped. The caller's own pushes also leave ahead of its
        // completion.
        Release(true);
        envelope = Envelope(true, SuccessCode, "", std::move(result));
    } catch (const HubRefusal& refusal) {
        // Released before the answer is given: while holding, the answer would join the held
        // messages and be dropped with them.
        Release(false);
        envelope = Envelope(false, refusal.Code, refusal.what(), nullptr);
    } catch (const Refusal& refusal) {
        Release(false);
        return answer(HubProtocol::CompletionError(id, refusal.what()));
    } catch (const std::exception& error) {
        Release(false);
        // The details go to the log, and the client gets only a general text.
        Log::Error("The hub could not answer a call of '{}': {}", target, error.what());
        return answer(HubProtocol::CompletionError(id, Format("An unexpected error occurred invoking '{}'", target)));
    }
    answer(HubProtocol::Completion(id, HubProtocol::WireKeys(envelope)));
}

namespace {

/// The name that a device gives in its headers, as the team may read it: text alone, and no longer than a name.
std::string NameOf(const Request& sent) {
    // Decoded before it is cut, so that the limit counts letters and not escapes: `%C3%A9` is six
    // characters for the one letter é, and a cut could fall inside it.
    const std::string name = PlainText::Clean(UrlCoding::Decode(sent.Header("X-Spinner-UrlEncodedName"), false), false);
    return std::string(Utf8::Prefix(name, Limits::NameCharacters));
}

} // namespace

void Hub::Announce(Backend& backend, const Session& session, World::StatusChange statusChange) {
    const std::string& userId = session.Caller.Player.UserId;
    // Wraps the stored headers in a request only to look them up by name.
    const Request sent{.Headers = session.Caller.Headers};
    // A number that is absent or cannot be parsed counts as 0.
    const auto number = [&](std::string_view header) { return ParseLong(sent.Header(header)).value_or(0); };
    // The figures are those the device sent when it connected: with 50 tickets then, both its
    // arrival and its departure say 50.
    const Json status = Json::Object({{"Event", static_cast<int>(statusChange)},
                                      {"UserId", userId},
                                      {"FbId", Users::NetworkId(backend, userId, sent.Header("X-Spinner-FbId"))},
                                      {"Name", NameOf(sent)},
                                      {"Tickets", number("X-Spinner-Tickets")},
                                      {"BingoCollections", number("X-Spinner-BingoCollections")},
                                      {"Experience", number("X-Spinner-Experience")},
                                      {"PlayerExperience", 0},
                                      {"AvatarId", 0},
                                      {"Donations", 0}});
    // The team is looked up at this moment, so a player who changed teams while connected is
    // reported to the new one. The player's own devices are left out.
    SendToTeam(backend, World::TeamOf(backend, userId), "UserStatusChanged", status, userId);
}

REGISTER_SERVER_FEATURE(.Routes = {{"POST", "/ws/realtime/negotiate", Negotiate}});

} // namespace server
