/*
 * Matches each request to a route that a feature registered, runs the handler in one database
 * transaction and stamps the answer with the server's time. The lock is recursive because entry
 * points call each other, as Handle calls Advance and Reject. Changes go through Stored, which
 * ties the hub's pushes to the commit; a GET that finds no disk space runs again through Unstored
 * and is rolled back. Current must run before Stamped, since it sets the time that Stamped writes.
 */
#include "server/GameServer.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/system/IClock.h"
#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

// Only the first star is a wildcard, and it may stand for nothing or for several segments. The
// query string takes no part in the match.
bool Serves(const Feature::Route& route, std::string_view path) {
    path = path.substr(0, path.find('?'));
    const size_t star = route.Path.find('*');
    if (star == std::string_view::npos)
        return path == route.Path;
    const std::string_view before = route.Path.substr(0, star), after = route.Path.substr(star + 1);
    return path.size() >= before.size() + after.size() && path.starts_with(before) && path.ends_with(after);
}

// The first match in registration order wins. `knownPath` is only ever raised here, so the caller
// must start it at false.
const Feature::Route* FindRoute(std::string_view method, std::string_view path, bool& knownPath) {
    for (const Feature& feature : Feature::All()) {
        for (const Feature::Route& route : feature.Routes) {
            if (!Serves(route, path))
                continue;
            if (route.Method == method)
                return &route;
            // The search goes on, as a later route may serve the same path with this method.
            knownPath = true;
        }
    }
    return nullptr;
}

const Feature::Route& RouteOf(const Request& request) {
    bool knownPath = false;
    if (const Feature::Route* route = FindRoute(request.Method, request.Path, knownPath))
        return *route;
    throw knownPath ? Refusal(405, "Wrong method") : Refusal(404, "No such endpoint");
}

/// A stray byte would be stored as the six of "\uFFFD", and a device reads back what it sent.
bool IsUtf8(std::string_view text) {
    constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    while (!text.empty()) {
        const std::string_view rest = text;
        // A U+FFFD that the sender wrote decodes to the same value as a bad byte, so the raw bytes
        // tell the two apart.
        if (Utf8::Take(text) == Utf8::Replacement && !rest.starts_with(Replacement))
            return false;
    }
    return true;
}

} // namespace

size_t GameServer::BodyLimit(std::string_view method, std::string_view path) {
    bool knownPath = false;
    const Feature::Route* route = FindRoute(method, path, knownPath);
    return route ? route->BodyLimit : Limits::RequestBytes;
}

size_t GameServer::LargestBody() {
    size_t largest = Limits::RequestBytes;
    for (const Feature& feature : Feature::All())
        for (const Feature::Route& route : feature.Routes)
            largest = std::max(largest, route.BodyLimit);
    return largest;
}

GameServer::GameServer(const std::string& databaseFile, const IClock& clock, std::optional<uint64_t> seed)
    : _clock(clock),
      _backend{.Store = Database(databaseFile),
               .Files = Resources(),
               .Dice = seed ? Random(*seed) : Random(),
               .Seed = seed} {
    // All tables exist before the first OnStart runs, so one feature's start may use another's
    // tables. The OnStart changes share one transaction: a throw undoes them all and leaves the
    // constructor.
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
    const std::lock_guard turn(_turn);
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
    const std::lock_guard turn(_turn);
    // Called only to refresh `Now`, which would otherwise still hold the time of the last call.
    Current();
    return Stamped(Answer::Failure(status, message));
}

void GameServer::Advance() {
    const std::lock_guard turn(_turn);
    try {
        // The features share this transaction, so one that throws undoes what the others did in
        // the same pass. The error ends here, and a request that follows is still handled.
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
    const std::lock_guard turn(_turn);
    Stored(change);
}

Backend& GameServer::Current() {
    _backend.Now = _clock.UtcNow().ToUnixTimestamp();
    return _backend;
}

Answer GameServer::Dispatch(const Request& request) {
    const Feature::Route& route = RouteOf(request);
    if (request.Body.size() > route.BodyLimit)
        throw Refusal(413, Format("The body may take {} bytes", route.BodyLimit));
    if (!IsUtf8(request.Body))
        throw Refusal(400, "The body must be UTF-8 text");
    Answer answer;
    // May run twice for one GET, so it clears the secret and overwrites the answer of the first
    // run.
    const auto handle = [&](Backend& backend) {
        backend.IssuedSecret.clear();
        Players::Authenticate(backend, request);
        answer = route.Handler(backend, request);
    };
    try {
        // Full can also come from the commit. The first transaction is rolled back before the
        // catch runs, so a second run starts from the same stored state.
        Stored(handle);
    } catch (const Database::Full&) {
        // A read is answered from what is stored, whatever the disk. What it notes on the side as it goes (the
        // people shown beside a victim, a device's first sight of its secret, a run's first participants) is not
        // kept, and is noted again by a later request once the disk has room; only what must be written is refused.
        if (request.Method != "GET")
            throw;
        Log::Warning("The server answers a read without noting what it would on the side, for want of space");
        Unstored(handle);
    }
    if (!_backend.IssuedSecret.empty())
        answer.Headers.emplace_back(Players::SecretHeader, std::exchange(_backend.IssuedSecret, {}));
    return answer;
}

// `change` must not lead back into Stored: the lock would let it in, but SQLite refuses a BEGIN
// inside an open transaction.
void GameServer::Stored(const std::function<void(Backend& backend)>& change) {
    _backend.Realtime.Hold();
    try {
        Database::Transaction transaction(_backend.Store);
        // The time is read once the right to write is held, as waiting for another writer may take
        // up to two seconds.
        change(Current());
        transaction.Commit();
    } catch (...) {
        // Leaving the try block has already rolled the transaction back, so the pushes are dropped
        // after the changes they tell of.
        _backend.Realtime.Release(false);
        throw;
    }
    // Outside the try, so that an error while pushing is not treated as a failed change: the
    // commit already stands.
    _backend.Realtime.Release(true);
}

void GameServer::Unstored(const std::function<void(Backend& backend)>& change) {
    _backend.Realtime.Hold();
    try {
        const Database::Transaction transaction(_backend.Store, Database::Transaction::Undone);
        change(Current());
    } catch (...) {
        _backend.Realtime.Release(false);
        throw;
    }
    // Pushes of changes that are undone would tell what never was.
    _backend.Realtime.Release(false);
}

std::optional<Answer> GameServer::OpenHub(const Request& upgrade, std::shared_ptr<HubPeer> peer) {
    const std::lock_guard turn(_turn);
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
    const std::lock_guard turn(_turn);
    try {
        // No transaction is opened at this level, unlike in OpenHub. An error is only logged, as
        // there is no answer to carry it.
        Current().Realtime.Receive(_backend, peer, text);
    } catch (const std::exception& error) {
        Log::Error("The hub could not take a message: {}", error.what());
    }
}

void GameServer::HubClosed(const HubPeer& peer) {
    const std::lock_guard turn(_turn);
    try {
        Current().Realtime.Closed(_backend, peer);
    } catch (const std::exception& error) {
        Log::Error("The hub could not close a connection: {}", error.what());
    }
}

Answer GameServer::Stamped(Answer answer) const {
    answer.Headers.emplace_back("X-Spinner-ServerTime", std::to_string(_backend.Now));
    // Looked up for each answer, so an edit of "Service" shows in the next one.
    if (const std::string version = _backend.Data.Get("Service")["MinVersion"].TryString(); !version.empty())
        answer.Headers.emplace_back("X-Spinner-MinVersion", version);
    return answer;
}

} // namespace server
