#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace server {

class GameServer;

/// Carries HTTP to a `GameServer`, which it uses from a thread of its own for as long as it exists, and moves the
/// server's clock on (`GameServer::Advance`) every second.
class HttpListener {
public:
    /// Port 0 is any free one. Throws if it cannot listen.
    HttpListener(GameServer& server, const std::string& address, uint16_t port);
    ~HttpListener();

    uint16_t Port() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace server
