#pragma once

#include "server/HubLimits.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace server {

class GameServer;

/// Carries HTTP and the realtime hub to a `GameServer`, for as long as it exists. One thread carries the bytes, and
/// another runs the handlers, the smallest request first, and the hub's messages and the clock's steps in between;
/// each request may take what its route allows, and each hub connection what `HubLimits` allows. Every second it moves
/// the server's clock on (`GameServer::Advance`).
class HttpListener {
public:
    /// Well below the 1,024 descriptors that a process usually has, of which the game needs its own.
    static constexpr size_t DefaultConnections = 256;

    /// Port 0 is any free one. Throws if it cannot listen. When `connections` are open, a new one takes the place of
    /// the one that moves its bytes the slowest. Hub connections are not among them, and have `hubs` for theirs. The
    /// forwarding header of the `trustedProxies` alone names the caller of a request or a hub connection (`Callers`).
    HttpListener(GameServer& server, const std::string& address, uint16_t port, size_t connections = DefaultConnections,
                 const HubLimits& hubs = {}, const std::vector<std::string>& trustedProxies = {});
    ~HttpListener();

    uint16_t Port() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace server
