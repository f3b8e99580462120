#pragma once

#include "engine/async/Async.h"
#include "engine/net/Http.h"

#include <functional>
#include <memory>

/// One request under way. Destroying it abandons the request.
class IHttpTransfer {
public:
    virtual ~IHttpTransfer() = default;

    /// Asked once a frame until it gives the outcome, which it must within the request's time limit. Never blocks.
    virtual std::optional<HttpResponse> Poll() = 0;
    /// How much of the answer has arrived, from 0 to 1.
    virtual float Progress() const { return 0; }
};

/// Carries HTTP requests: over the network, or in a test straight to a server in the same process.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;

    virtual std::unique_ptr<IHttpTransfer> Start(HttpRequest request) = 0;
    /// Blocks, at most this long, until the uploads under way have been answered. For a pause, or the end of a run.
    virtual void FinishUploads(double seconds) {}
};

/// Sends a request, and gives its outcome in a later frame. It never throws; it is abandoned when `owner` ends.
///
///     const HttpResponse answer = co_await SendHttp(this, *_transport, {.Url = url});
Async<HttpResponse> SendHttp(const Owner* owner, IHttpTransport& transport, HttpRequest request,
                             std::function<void(float)> onProgress = {});
