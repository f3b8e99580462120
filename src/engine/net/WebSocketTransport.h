#pragma once

#include "engine/net/IHubTransport.h"

/// Hub connections over WebSocket, each on a thread of its own that ends with it: plain to an http:// or ws://
/// address, and over TLS to an https:// or wss:// one, whose certificate is checked as the HTTP requests' is
/// (`SecureHubSocket.h`).
class WebSocketTransport final : public IHubTransport {
public:
    std::unique_ptr<IHubSocket> Open(HubSocketRequest request, std::shared_ptr<IHubSocketListener> listener) override;
};
