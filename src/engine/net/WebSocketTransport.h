#pragma once

#include "engine/net/IHubTransport.h"

/// Hub connections over WebSocket (ws:// alone), each on a thread of its own that ends with it.
class WebSocketTransport final : public IHubTransport {
public:
    std::unique_ptr<IHubSocket> Open(HubSocketRequest request, std::shared_ptr<IHubSocketListener> listener) override;

private:
    class Session;
    class Handle;
};
