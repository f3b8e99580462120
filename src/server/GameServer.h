#pragma once

#include "server/Backend.h"
#include "server/Request.h"

#include <functional>
#include <mutex>
#include <optional>

class IClock;

namespace server {

/// Turns requests into answers, whatever carries them. From any thread: its calls take turns, so that the hub's
/// carrier and the handlers of requests may call it side by side.
class GameServer {
public:
    /// What the route of a request takes, for any thread: `Limits::RequestBytes` where there is no route.
    static size_t BodyLimit(std::string_view method, std::string_view path);
    /// That of the route that takes the most.
    static size_t LargestBody();

    /// The clock must outlive it. Without a seed its random numbers differ from run to run.
    GameServer(const std::string& databaseFile, const IClock& clock, std::optional<uint64_t> seed = {});

    /// Never throws. A request is one transaction: it is stored before it is answered, or changes nothing.
    Answer Handle(const Request& request);
    /// The answer to a request that reaches no handler.
    Answer Reject(int status, std::string_view message);
    /// Does what the features have due by the clock, in one transaction whose pushes leave once it is stored. `Handle`
    /// does it first, and the carriers every second of the server's clock.
    void Advance();
    /// For tools and tests: a change that is stored, and pushes, as a request's would. Throws what it throws.
    void Change(const std::function<void(Backend& backend)>& change);
    /// The backend as a handler would find it now.
    Backend& Current();

    // The carriers of the realtime hub bring their news here, as they bring requests.
    /// A connection opens with this request (the WebSocket's upgrade): nothing accepts it, an answer refuses it.
    std::optional<Answer> OpenHub(const Request& upgrade, std::shared_ptr<HubPeer> peer);
    /// Text that arrived on an open connection.
    void HubReceived(const HubPeer& peer, std::string_view text);
    void HubClosed(const HubPeer& peer);

private:
    Answer Dispatch(const Request& request);
    /// Runs `change` in one transaction, with the hub's pushes held until it is stored, and dropped if it throws.
    void Stored(const std::function<void(Backend& backend)>& change);
    /// Runs the change and undoes it, writing nothing: for a read on a disk that has no room.
    void Unstored(const std::function<void(Backend& backend)>& change);
    Answer Stamped(Answer answer) const;

    const IClock& _clock;
    /// Held by every call from a carrier; `Handle` steps the clock inside its turn.
    std::recursive_mutex _turn;
    Backend _backend;
};

} // namespace server
