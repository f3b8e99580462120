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
    /// One hub message, and one WebSocket message: the frame reader refuses a longer one before it is buffered.
    size_t MessageBytes = 32 * 1024;
    /// What waits to be written to one connection. Past half of it the connection's own messages wait; a connection
    /// that has fallen this far behind is ended.
    size_t OutboxBytes = 64 * 1024;
    /// Hub connections open at once, beside the HTTP ones: with them, well below the 1,024 descriptors of a process.
    size_t Connections = 256;
    /// Those of one device, and so of one player. The game keeps one, and a second for a moment while it reconnects.
    size_t ConnectionsPerDevice = 4;
    /// The messages of one device that the hub takes each second, over all its connections, and how many may come at
    /// once after a pause. A device that sends more waits: its connections are read no faster.
    double MessagesPerSecond = 10;
    double MessageBurst = 20;
};

} // namespace server
