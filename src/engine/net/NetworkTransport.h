#pragma once

#include "engine/net/CurlTransport.h"
#include "engine/net/LoopbackHttpTransport.h"

/// The game's transport: a server on this machine is reached directly, any other through the network library.
class NetworkTransport final : public IHttpTransport {
public:
    std::unique_ptr<IHttpTransfer> Start(HttpRequest request) override;
    void FinishUploads(double seconds) override;

private:
    LoopbackHttpTransport _loopback;
    CurlTransport _network;
};
