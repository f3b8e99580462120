#pragma once

#include "engine/async/Async.h"
#include "engine/base/Event.h"
#include "engine/di/Inject.h"

#include <optional>
#include <string>

class IGameHosts;
class IHttpTransport;

/// The desktop's service of short links, which the local server keeps: it makes a short link for a long one, and
/// hands on every link that opens the game (`--open-link URL`, or `Receive` in a test), a short one first made long
/// again. A test makes the next short link fail with `FailNext`.
class LinkInbox final : public Owner {
public:
    bool IsReady() const { return true; }
    /// Nothing when it failed, or was cancelled.
    Async<std::optional<std::string>> Shorten(std::string link);
    /// A link that opens the game.
    void Receive(std::string url);
    Event<const std::string&> Received;
    /// The last link handed on, for whoever comes to listen after it arrived: a link that starts the game arrives
    /// before the main scene's services are made.
    const std::string& LastReceived() const { return _lastReceived; }

    void FailNext(std::string error) { _failNext = std::move(error); }

private:
    Async<> Deliver(std::string url);

    Inject<IHttpTransport> _transport;
    Inject<IGameHosts> _hosts;
    std::string _failNext;
    std::string _lastReceived;
};
