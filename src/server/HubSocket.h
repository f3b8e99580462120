#pragma once

// Only the two files that speak Beast include this.
#include "server/HubLimits.h"

#include <boost/asio/ip/address.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <functional>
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
    /// Gives the server a turn on the thread of the handlers, after the turns given before it.
    std::function<void(std::function<void()>)> Turn;
    size_t Open = 0;
    std::map<std::string, Device> Devices;
    /// The connections open from each address that the cap of one address holds, while it has any.
    std::map<boost::asio::ip::address, size_t> Addresses;
};

/// Whether a request asks for the realtime hub's WebSocket.
bool AsksForHub(const boost::beast::http::request<boost::beast::http::string_body>& request);

/// Takes over the connection of such a request, and serves the hub on it until it ends, on the stream's thread, which
/// is the room's.
void ServeHub(boost::beast::tcp_stream stream, boost::beast::http::request<boost::beast::http::string_body> upgrade,
              HubRoom& room);

} // namespace server
