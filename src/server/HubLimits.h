#pragma once

#include "engine/net/HubProtocol.h"

#include <chrono>
#include <cstddef>

namespace server {

/// What the carrier of the realtime hub allows each connection, and all of them. The times and sizes are the official
/// hub server's defaults; the caps and the rate are ours, for that server sets none.
struct HubLimits {
    /// A connection that has not sent its handshake by then is ended. Nothing is sent to it before its handshake.
    std::chrono::milliseconds Handshake{15'000};
    /// After the handshake, a ping goes out when nothing else has for this long: the official client gives up on a
    /// server that says nothing for twice as long.
    std::chrono::milliseconds KeepAlive{static_cast<int>(HubProtocol::KeepAliveSeconds * 1000)};
    /// One hub message, with its separator. A WebSocket message may carry any number of them, and one may run over
    /// several: what has arrived is read no further than this past the last whole message, and a longer one ends its
    /// connection.
    size_t MessageBytes = 32 * 1024;
    /// What waits to be written to one connection. Past half of it the connection's own messages wait; a connection
    /// that has fallen this far behind is ended.
    size_t OutboxBytes = 64 * 1024;
    /// Hub connections open at once, beside the HTTP ones: with them, well below the 1,024 descriptors of a process.
    size_t Connections = 256;
    /// Those of one device, and so of one player. The game keeps one, and a second for a moment while it reconnects.
    size_t ConnectionsPerDevice = 4;
    /// Those from one address, whatever devices they name: a few households' players behind one router. The loopback's
    /// own address, 127.0.0.1 or ::1, where the game's own player, its tests and their peers connect, has no such cap.
    size_t ConnectionsPerAddress = 16;
    /// The messages of one device that the hub takes each second, over all its connections, and how many may come at
    /// once after a pause. A device that sends more waits: its connections are read no faster.
    double MessagesPerSecond = 10;
    double MessageBurst = 20;
};

} // namespace server
