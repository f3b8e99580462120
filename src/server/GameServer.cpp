#include "server/GameServer.h"

#include "engine/base/Log.h"
#include "engine/system/IClock.h"
#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

bool Serves(const Feature::Route& route, std::string_view path) {
    path = path.substr(0, path.find('?'));
    return route.Path.ends_with('*') ? path.starts_with(route.Path.substr(0, route.Path.size() - 1))
                                     : path == route.Path;
}

const Feature::Route& RouteOf(const Request& request) {
    bool knownPath = false;
    for (const Feature& feature : Feature::All()) {
        for (const Feature::Route& route : feature.Routes) {
            if (!Serves(route, request.Path))
                continue;
            if (route.Method == request.Method)
                return route;
            knownPath = true;
        }
    }
    throw knownPath ? Refusal(405, "Wrong method") : Refusal(404, "No such endpoint");
}

} // namespace

GameServer::GameServer(const std::string& databaseFile, const IClock& clock, std::optional<uint64_t> seed)
    : _clock(clock),
      _backend{.Store = Database(databaseFile), .Files = Resources(), .Dice = seed ? Random(*seed) : Random()} {
    for (const Feature& feature : Feature::All())
        _backend.Store.Execute(feature.Tables);
    Database::Transaction transaction(_backend.Store);
    for (const Feature& feature : Feature::All()) {
        if (feature.OnStart)
            feature.OnStart(Current());
    }
    transaction.Commit();
}

Answer GameServer::Handle(const Request& request) {
    Advance();
    try {
        return Stamped(Dispatch(request));
    } catch (const Refusal& refusal) {
        return Reject(refusal.Status, refusal.what());
    } catch (const std::exception& error) {
        // The path stays out of the log: it may hold the hidden segment.
        Log::Error("The server could not answer a request: {}", error.what());
        return Reject(500, "Internal error");
    }
}

Answer GameServer::Reject(int status, std::string_view message) {
    Current();
    return Stamped(Answer::Failure(status, message));
}

void GameServer::Advance() {
    try {
        Database::Transaction transaction(_backend.Store);
        Backend& backend = Current();
        backend.Outbox.clear();
        for (const Feature& feature : Feature::All()) {
            if (feature.OnClock)
                feature.OnClock(backend);
        }
        transaction.Commit();
        Send(std::move(backend.Outbox));
    } catch (const std::exception& error) {
        Log::Error("The server could not do what was due: {}", error.what());
    }
}

void GameServer::Change(const std::function<void(Backend& backend)>& change) {
    Database::Transaction transaction(_backend.Store);
    Backend& backend = Current();
    backend.Outbox.clear();
    change(backend);
    transaction.Commit();
    Send(std::move(backend.Outbox));
}

Backend& GameServer::Current() {
    _backend.Now = _clock.UtcNow().ToUnixTimestamp();
    return _backend;
}

Answer GameServer::Dispatch(const Request& request) {
    if (request.Body.size() > MaxBodyBytes)
        throw Refusal(413, "The body is too large");
    const Feature::Route& route = RouteOf(request);
    Database::Transaction transaction(_backend.Store);
    Backend& backend = Current();
    backend.IssuedSecret.clear();
    backend.Outbox.clear();
    Players::Authenticate(backend, request);
    Answer answer = route.Handler(backend, request);
    transaction.Commit();
    if (!backend.IssuedSecret.empty())
        answer.Headers.emplace_back(Players::SecretHeader, std::exchange(backend.IssuedSecret, {}));
    Send(std::move(backend.Outbox));
    return answer;
}

void GameServer::Send(std::vector<Push> pushes) {
    if (Deliver && !pushes.empty())
        Deliver(std::move(pushes));
}

Answer GameServer::Stamped(Answer answer) const {
    answer.Headers.emplace_back("X-Spinner-ServerTime", std::to_string(_backend.Now));
    if (const std::string version = _backend.Data.Get("Service")["MinVersion"].TryString(); !version.empty())
        answer.Headers.emplace_back("X-Spinner-MinVersion", version);
    return answer;
}

} // namespace server
