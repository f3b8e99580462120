#pragma once

// Only the two files that speak Beast include this.
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace server {

class GameServer;

/// Whether a request asks for the realtime hub's WebSocket.
bool AsksForHub(const boost::beast::http::request<boost::beast::http::string_body>& request);

/// Takes over the connection of such a request, and serves the hub on it until it ends, on the stream's thread.
void ServeHub(boost::beast::tcp_stream stream, boost::beast::http::request<boost::beast::http::string_body> upgrade,
              GameServer& server);

} // namespace server
