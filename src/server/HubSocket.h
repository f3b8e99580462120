#pragma once

// Only the two files that speak Beast include this.
#include "server/Callers.h"
#include "server/HubLimits.h"

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <string>

namespace server {

class GameServer;

/// What the hub connections of one listener share. Only the I/O thread that carries them touches it.
struct HubRoom {
    /// A device's connections, by the fingerprint of the secret that they show.
    struct Device {
        size_t Open = 0;
        /// Messages that it may still send at once, and when that was counted.
        double Allowance = 0;
        std::chrono::steady_clock::time_point Counted;
    };

    GameServer& Server;
    HubLimits Limits;
    /// Who a connection's caller is, for the cap of each caller.
    server::Callers Callers;
    /// Gives the server a turn on the thread of the handlers, after the turns given before it.
    std::function<void(std::function<void()>)> Turn;
    size_t Open = 0;
    std::map<std::string, Device> Devices;
    /// The connections open from each caller, the loopback's own too, oldest first, while it has any: each ends its
    /// connection. When all are taken, a caller with fewer takes the place of the newest of the one with the most.
    std::map<std::string, std::list<std::function<void()>>> ByCaller;
};

/// Whether a request asks for the realtime hub's WebSocket.
bool AsksForHub(const boost::beast::http::request<boost::beast::http::string_body>& request);

/// Takes over the connection of such a request, and serves the hub on it until it ends, on the stream's thread, which
/// is the room's.
void ServeHub(boost::beast::tcp_stream stream, boost::beast::http::request<boost::beast::http::string_body> upgrade,
              HubRoom& room);

} // namespace server
