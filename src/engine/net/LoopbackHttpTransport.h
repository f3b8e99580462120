#pragma once

#include "engine/net/IHttpTransport.h"

#include <string_view>

/// Plain HTTP to a server on this machine, as the game's own server is, without the network library: that library,
/// and the TLS stack that it brings, are loaded only for a server elsewhere. All its work is done inside the polls of
/// its transfers. Each request has a connection of its own, and a redirection is handed back as the answer.
class LoopbackHttpTransport final : public IHttpTransport {
public:
    /// Whether it carries a request to this address: http:// to 127.0.0.1 or [::1], with a port.
    static bool Carries(std::string_view url);

    std::unique_ptr<IHttpTransfer> Start(HttpRequest request) override;
    void FinishUploads(double seconds) override;

private:
    class Context;
    class Exchange;
    class Transfer;

    /// Made by the first request, and shared with the transfers, which may outlive the transport.
    std::shared_ptr<Context> _context;
};
