/*
 * Chooses a transport for each request by its address alone, and lets both share one time limit
 * when finishing uploads.
 */
#include "engine/net/NetworkTransport.h"

#include <chrono>

std::unique_ptr<IHttpTransfer> NetworkTransport::Start(HttpRequest request) {
    if (LoopbackHttpTransport::Carries(request.Url))
        return _loopback.Start(std::move(request));
    return _network.Start(std::move(request));
}

void NetworkTransport::FinishUploads(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    _loopback.FinishUploads(seconds);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // If the first wait took 2 of 5 seconds, 3 are left.
    _network.FinishUploads(std::max(0.0, seconds - spent.count()));
}
