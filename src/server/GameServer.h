#pragma once

#include "server/Backend.h"
#include "server/Request.h"

#include <optional>

class IClock;

namespace server {

/// Turns requests into answers, whatever carries them. For one thread at a time.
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
    /// The backend as a handler would find it now.
    Backend& Current();

private:
    Answer Dispatch(const Request& request);
    Answer Stamped(Answer answer) const;

    const IClock& _clock;
    Backend _backend;
};

} // namespace server
