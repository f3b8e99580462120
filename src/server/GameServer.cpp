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
        Stored([](Backend& backend) {
            for (const Feature& feature : Feature::All()) {
                if (feature.OnClock)
                    feature.OnClock(backend);
            }
        });
    } catch (const std::exception& error) {
        Log::Error("The server could not do what was due: {}", error.what());
    }
}

void GameServer::Change(const std::function<void(Backend& backend)>& change) {
    Stored(change);
}

Backend& GameServer::Current() {
    _backend.Now = _clock.UtcNow().ToUnixTimestamp();
    return _backend;
}

Answer GameServer::Dispatch(const Request& request) {
    if (request.Body.size() > MaxBodyBytes)
        throw Refusal(413, "The body is too large");
    const Feature::Route& route = RouteOf(request);
    Answer answer;
    Stored([&](Backend& backend) {
        backend.IssuedSecret.clear();
        Players::Authenticate(backend, request);
        answer = route.Handler(backend, request);
    });
    if (!_backend.IssuedSecret.empty())
        answer.Headers.emplace_back(Players::SecretHeader, std::exchange(_backend.IssuedSecret, {}));
    return answer;
}

void GameServer::Stored(const std::function<void(Backend& backend)>& change) {
    _backend.Realtime.Hold();
    try {
        Database::Transaction transaction(_backend.Store);
        change(Current());
        transaction.Commit();
    } catch (...) {
        _backend.Realtime.Release(false);
        throw;
    }
    _backend.Realtime.Release(true);
}

std::optional<Answer> GameServer::OpenHub(const Request& upgrade, std::shared_ptr<HubPeer> peer) {
    try {
        // Showing the secret confirms the device, as a request's would.
        Stored([&](Backend& backend) { backend.Realtime.Open(backend, upgrade, std::move(peer)); });
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return Reject(refusal.Status, refusal.what());
    } catch (const std::exception& error) {
        Log::Error("The server could not open a hub connection: {}", error.what());
        return Reject(500, "Internal error");
    }
}

void GameServer::HubReceived(const HubPeer& peer, std::string_view text) {
    try {
        Current().Realtime.Receive(_backend, peer, text);
    } catch (const std::exception& error) {
        Log::Error("The hub could not take a message: {}", error.what());
    }
}

void GameServer::HubClosed(const HubPeer& peer) {
    try {
        Current().Realtime.Closed(_backend, peer);
    } catch (const std::exception& error) {
        Log::Error("The hub could not close a connection: {}", error.what());
    }
}

Answer GameServer::Stamped(Answer answer) const {
    answer.Headers.emplace_back("X-Spinner-ServerTime", std::to_string(_backend.Now));
    if (const std::string version = _backend.Data.Get("Service")["MinVersion"].TryString(); !version.empty())
        answer.Headers.emplace_back("X-Spinner-MinVersion", version);
    return answer;
}

} // namespace server
