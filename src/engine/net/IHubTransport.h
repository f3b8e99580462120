#pragma once

#include "engine/net/Http.h"

#include <memory>
#include <string>

/// What a hub socket hears, on its carrier's own thread: one call at a time, and nothing after `Closed`.
class IHubSocketListener {
public:
    virtual ~IHubSocketListener() = default;

    /// One whole text message.
    virtual void Received(std::string text) = 0;
    /// The last news, also of a socket that never opened: why it ended, or nothing when it was closed as asked.
    /// The carrier then lets go of the listener.
    virtual void Closed(std::string error) = 0;
};

/// One connection to a hub. Destroying it closes it.
class IHubSocket {
public:
    virtual ~IHubSocket() = default;

    /// From any thread. Text sent before the socket is open waits for it; after the end it is dropped.
    virtual void Send(std::string text) = 0;
    /// From any thread. `Closed` follows, with no error unless the socket had failed already.
    virtual void Close() = 0;
};

struct HubSocketRequest {
    /// An http:// address; the socket speaks WebSocket to the same place.
    std::string Url;
    HttpHeaders Headers;
    /// Sent whenever nothing else has been sent for `KeepAliveSeconds`.
    std::string KeepAlive;
    double KeepAliveSeconds = 15;
    /// With nothing received for this long, the socket fails.
    double TimeoutSeconds = 30;
};

/// Carries hub connections: a WebSocket over the network, or in a test straight to a server in the same process.
class IHubTransport {
public:
    virtual ~IHubTransport() = default;

    /// Never blocks. A socket that cannot open reports it to its listener.
    virtual std::unique_ptr<IHubSocket> Open(HubSocketRequest request,
                                             std::shared_ptr<IHubSocketListener> listener) = 0;
};
