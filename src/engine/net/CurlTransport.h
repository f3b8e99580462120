#pragma once

#include "engine/net/IHttpTransport.h"

/// HTTP and HTTPS over the network, with certificates checked. All its work is done inside the polls of its transfers.
/// The network library is loaded by the first request; without it, every request fails.
class CurlTransport final : public IHttpTransport {
public:
    std::unique_ptr<IHttpTransfer> Start(HttpRequest request) override;
    void FinishUploads(double seconds) override;

private:
    class Session;
    class Transfer;

    /// Opened by the first request, and shared with the transfers, which may outlive the transport.
    std::shared_ptr<Session> _session;
};
