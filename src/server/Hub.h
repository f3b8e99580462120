#pragma once

#include "server/Players.h"
#include "server/Request.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

struct Backend;

namespace World {
enum class StatusChange : int;
} // namespace World

/// Thrown by a hub method to refuse: the caller's envelope says `Success` false, with a code of the game's table of
/// errors (1705 "no such team", 1711 "no such plea"...). Like a `Refusal`, it undoes what the method has changed.
class HubRefusal : public std::runtime_error {
public:
    HubRefusal(int64_t code, const std::string& message) : runtime_error(message), Code(code) {}

    int64_t Code;
};

/// The player at the other end of a hub connection.
struct HubCaller {
    Player Player;
    /// Those of the request that opened the connection: the identity, the name, the tickets, the experience...
    HeaderList Headers;
};

/// A hub method, which a feature registers as it registers routes (see Feature.h): `{"SendChat", SendChat}`.
struct HubMethod {
    std::string_view Name;
    /// Its argument's keys begin with a capital, whatever the client sent. The answer is the envelope's `Result`:
    /// null for a method that answers with the plain envelope.
    Json (*Handler)(Backend& backend, const HubCaller& caller, const Json& argument);
};

/// One hub connection as its carrier holds it: a WebSocket, or the tests' in-process road.
class HubPeer {
public:
    virtual ~HubPeer() = default;
    /// One whole message of the hub protocol. Never blocks.
    virtual void Send(std::string message) = 0;
    /// Ends the connection. The carrier then reports it closed, but never from inside this call.
    virtual void Close() = 0;
};

/// The server's end of the realtime hub: who is connected, and what reaches them. It is `backend.Realtime`.
///
///     Json SendChat(Backend& backend, const HubCaller& caller, const Json& request) {
///         const int64_t team = World::TeamOf(backend, caller.Player.UserId);
///         backend.Realtime.SendToTeam(backend, team, "ChatUpdated", Json::Object({{"Message", ...}}));
///         return Json::Object({{"MessageId", id}});
///     }
///
/// A push that a request, a hub call or a step of the server's clock makes goes out once what it changed is stored,
/// and not at all if it is refused. Anything else (a connection that opens or closes) pushes at once. All of it runs
/// within a turn of `GameServer`, which `HttpListener` gives on the thread that handles its requests.
///
/// A connection's negotiate and upgrade requests carry the device's secret, which names the player
/// (`Players::Connect`). Before each method the hub asks `Peers::TakeRefusal`, so that a test can have a call refused
/// with an error code.
class Hub {
public:
    /// Where hub connections open, below any host.
    static constexpr std::string_view Path = "/ws/realtime";

    Hub();
    ~Hub();
    Hub(Hub&&) noexcept;
    Hub& operator=(Hub&&) noexcept;

    /// The record's keys go out with their first letters lowered, as hub clients expect.
    void SendToPlayer(const std::string& userId, std::string_view method, const Json& record);
    /// To each connected member of the team (`World::RealMembers`) but `except`.
    void SendToTeam(Backend& backend, int64_t teamId, std::string_view method, const Json& record,
                    const std::string& except = {});
    bool IsConnected(const std::string& userId) const;
    /// Each once, however many connections they have.
    std::vector<std::string> ConnectedPlayers() const;

    // For `GameServer`, which brings the carriers' news here, one at a time.
    /// Refuses by throwing `Refusal`. The carrier keeps the peer until it reports it closed.
    void Open(Backend& backend, const Request& upgrade, std::shared_ptr<HubPeer> peer);
    void Receive(Backend& backend, const HubPeer& peer, std::string_view text);
    void Closed(Backend& backend, const HubPeer& peer);
    /// Pushes are held from here until `Release`, which sends them or, when `send` is false, drops them.
    void Hold();
    void Release(bool send);

private:
    struct Session;

    void Deliver(const Session& session, std::string message);
    /// The carrier reports the close later, so the session lives on until then.
    void Close(const Session& session);
    void Invoke(Backend& backend, Session& session, const Json& message);
    void Announce(Backend& backend, const Session& session, World::StatusChange statusChange);

    std::map<const HubPeer*, std::unique_ptr<Session>> _sessions;
    /// While held: each push, and the peers it goes to.
    std::vector<std::pair<std::weak_ptr<HubPeer>, std::string>> _held;
    bool _holding = false;
};

} // namespace server
