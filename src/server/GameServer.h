#pragma once

#include "server/Backend.h"
#include "server/Request.h"

#include <functional>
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
    /// Does what the features have due by the clock. `Handle` does it first, too.
    void Advance();
    /// For tools and tests: a change that is stored, and pushes, as a request's would. Throws what it throws.
    void Change(const std::function<void(Backend& backend)>& change);
    /// The backend as a handler would find it now.
    Backend& Current();

    /// Takes the pushes of each request or clock step, once it is stored. Without it they are dropped.
    std::function<void(std::vector<Push>)> Deliver;

private:
    Answer Dispatch(const Request& request);
    void Send(std::vector<Push> pushes);
    Answer Stamped(Answer answer) const;

    const IClock& _clock;
    Backend _backend;
};

} // namespace server
