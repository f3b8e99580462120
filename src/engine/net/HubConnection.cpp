/*
 * Runs one hub connection, from handshake to end, over a socket that the transport opens. `Start`
 * sends the handshake and waits until `Core` leaves its shaking phase. `Invoke` files a
 * `PendingCall` under a number and waits until a completion with that number, or the end of the
 * socket, finishes it. The socket reports to `Received` and `Closed`, whose thread shares state
 * with the main one under `_lock` and through each call's `Done`. No phase leads back to idle, so
 * a new connection needs a new object.
 */
#include "engine/net/HubConnection.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/net/HubProtocol.h"
#include "engine/net/IHubTransport.h"

#include <atomic>
#include <map>
#include <mutex>

namespace {

/// A call on its way: written by the carrier's thread, read on the main thread once it is done.
struct PendingCall {
    // Set last, after the other fields. They may be read only once this has been seen as true.
    std::atomic<bool> Done = false;
    Json Result;
    std::string Error;
    /// Ended by this side's own close, not by the hub.
    bool Cut = false;
};

struct UrlParts {
    std::string Host;
    std::string Path;
};

// Gives the host in lower case without its port, and the path: `Game:8080` followed by `/hub`
// becomes `game` and `/hub`. A URL without a path gets `/`.
UrlParts PartsOf(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const size_t pathStart = url.find('/', hostStart);
    std::string_view authority = url.substr(hostStart, pathStart - hostStart);
    // A bracketed IPv6 address without a port ends in `]`, and its last colon belongs to the
    // address. An empty authority has no colon, so `back` is not reached for it.
    if (const size_t port = authority.rfind(':'); port != std::string_view::npos && authority.back() != ']')
        authority = authority.substr(0, port);
    std::string host(authority);
    for (char& c : host)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return {host, pathStart == std::string_view::npos ? "/" : std::string(url.substr(pathStart))};
}

// The dot put before the domain keeps the match at a label's border: `game.test` fits itself and
// `eu.game.test`, but not `mygame.test`. A cookie without a domain fits nowhere.
bool CookieFits(const HubConnection::Cookie& cookie, const UrlParts& url) {
    std::string domain(cookie.Domain.starts_with('.') ? cookie.Domain.substr(1) : cookie.Domain);
    const bool hostFits = Strings::EqualIgnoringCase(url.Host, domain) ||
                          (url.Host.size() > domain.size() && url.Host.ends_with("." + domain));
    return !domain.empty() && hostFits && url.Path.starts_with(cookie.Path);
}

} // namespace

/// The connection's state, which the carrier's thread and the main thread share. The carrier is never called under
/// the lock, for it may answer at once, from inside the call.
class HubConnection::Core final : public IHubSocketListener {
public:
    /// Stopping: asked to end, and no longer connected for anyone, while the socket closes.
    enum class Phase { Idle, Shaking, Connected, Stopping, Ended };

    // Each method has one handler; a later one replaces it.
    void On(std::string method, std::function<void(const Json&)> handler) {
        const std::lock_guard lock(_lock);
        _handlers[std::move(method)] = std::move(handler);
    }

    void SetClosedHandler(std::function<void(const std::string&)> handler) {
        const std::lock_guard lock(_lock);
        _closedHandler = std::move(handler);
    }

    /// Drops the owner's handlers, and returns once none of them runs any more.
    void Silence() {
        // Wherever both locks are needed, `_hearing` is taken first, here as in `Dispatch` and
        // `Closed`. The other order could deadlock.
        const std::lock_guard hearing(_hearing);
        const std::lock_guard lock(_lock);
        _handlers.clear();
        _closedHandler = {};
    }

    Phase Current() const {
        const std::lock_guard lock(_lock);
        return _phase;
    }

    std::string StartError() const {
        const std::lock_guard lock(_lock);
        return _startError;
    }

    void Begin(IHubTransport& transport, HubSocketRequest request, const std::shared_ptr<Core>& self) {
        {
            const std::lock_guard lock(_lock);
            if (_phase != Phase::Idle)
                throw HubError("A hub connection starts only once");
            // Set before `Open`, because the transport may report to this listener from inside
            // that call, and `Take` must then expect the handshake.
            _phase = Phase::Shaking;
        }
        std::shared_ptr<IHubSocket> socket = transport.Open(std::move(request), self);
        {
            const std::lock_guard lock(_lock);
            _socket = socket;
        }
        // Goes through the local pointer, since `Closed` may have cleared `_socket` by now.
        socket->Send(HubProtocol::HandshakeRequest());
    }

    /// False once the connection has ended, or never started.
    bool Stop() {
        std::shared_ptr<IHubSocket> socket;
        {
            const std::lock_guard lock(_lock);
            // Without a socket no `Closed` will follow, so the phase ends right here. Otherwise
            // `AwaitEnd` would wait forever.
            if (_phase == Phase::Idle)
                _phase = Phase::Ended;
            if (_phase == Phase::Ended)
                return false;
            // A connection still shaking hands keeps its phase, so that `Closed` records a start
            // error for the waiting `Start`.
            if (_phase == Phase::Connected)
                _phase = Phase::Stopping;
            socket = _socket;
        }
        if (socket)
            socket->Close();
        return true;
    }

    std::shared_ptr<PendingCall> Call(std::string_view method, const Json& argument) {
        auto call = std::make_shared<PendingCall>();
        std::shared_ptr<IHubSocket> socket;
        std::string id;
        {
            const std::lock_guard lock(_lock);
            if (_phase != Phase::Connected)
                throw HubError("The hub connection is not open");
            id = std::to_string(++_lastInvocation);
            // Filed before it is sent, since the reply may arrive from inside `Send` and must find
            // its call.
            _calls[id] = call;
            socket = _socket;
        }
        socket->Send(HubProtocol::Invocation(method, argument, id));
        return call;
    }

    // Records are cut from the buffer under the lock but handled after it, because `Take` locks
    // again and `_lock` is not recursive.
    void Received(std::string text) override {
        std::vector<std::string> records;
        {
            const std::lock_guard lock(_lock);
            _buffer += text;
            records = HubProtocol::TakeRecords(_buffer);
        }
        for (const std::string& record : records)
            Take(record);
    }

    // Settles everything that still waits. Ending the phase and taking the calls out happen under
    // one lock, so `Call` either files its call in time to be finished here or throws.
    void Closed(std::string error) override {
        const std::lock_guard hearing(_hearing);
        std::function<void(const std::string&)> handler;
        std::map<std::string, std::shared_ptr<PendingCall>, std::less<>> calls;
        bool cut = false;
        {
            const std::lock_guard lock(_lock);
            // An error that `Shake` has already stored says more, and is kept.
            if (_phase == Phase::Shaking && _startError.empty())
                _startError = error.empty() ? "The hub connection ended during its handshake" : error;
            // A connection that never got through its handshake reports through `StartError`
            // instead of this handler.
            if (_phase == Phase::Connected || _phase == Phase::Stopping)
                handler = _closedHandler;
            // Stopping: the client asked for the end, and a call still waiting is cut short rather than failed.
            cut = _phase == Phase::Stopping && _closeError.empty();
            // When this side closed the socket for a reason of its own, that reason replaces what
            // the socket reports.
            if (!_closeError.empty())
                error = _closeError;
            _phase = Phase::Ended;
            calls = std::exchange(_calls, {});
            _socket.reset();
        }
        for (auto& [id, call] : calls) {
            call->Cut = cut;
            Finish(*call, {},
                   cut             ? "The hub connection was closed before the reply came"
                   : error.empty() ? "The hub connection ended"
                                   : error);
        }
        if (handler)
            handler(error);
    }

private:
    void Take(const std::string& record) {
        const std::optional<Json> message = Json::TryParse(record);
        // Asked anew for each record, so a message that arrives in the same text as the
        // handshake's answer is already handled as one of an open connection.
        if (Current() == Phase::Shaking)
            return Shake(message);
        if (!message)
            return Fail("The hub sent a message that is no JSON");

        using enum HubProtocol::MessageType;
        // A message whose type cannot be read counts as a ping and is ignored.
        switch (HubProtocol::TypeOf(*message).value_or(Ping)) {
        case Invocation: return Dispatch(*message);
        case Completion: return Complete(*message);
        case Close:
            // A close message without an error text ends the connection cleanly, and then the
            // default text given here is not stored.
            return Fail((*message)["error"].TryString("The hub closed the connection"),
                        !(*message)["error"].IsString());
        default:
            // Pings keep the connection alive by arriving; the rest is for clients that stream.
            return;
        }
    }

    void Shake(const std::optional<Json>& answer) {
        std::string error;
        if (!answer || !answer->IsObject())
            error = "The hub's handshake answer is no JSON object";
        else if ((*answer)["error"].IsString())
            error = "The hub refused the handshake: " + (*answer)["error"].TryString();
        {
            const std::lock_guard lock(_lock);
            if (error.empty()) {
                _phase = Phase::Connected;
                return;
            }
            // Stored before `Fail`, whose `Close` may lead to `Closed` at once. The phase stays at
            // shaking until then, and only its end wakes `Start`.
            _startError = error;
        }
        Fail(error);
    }

    void Dispatch(const Json& message) {
        // Held from the lookup to the end of the handler. Once `Silence` returns, no copy found
        // earlier can still be about to run.
        const std::lock_guard hearing(_hearing);
        std::function<void(const Json&)> handler;
        {
            const std::lock_guard lock(_lock);
            // A connection that is being closed brings nothing more: its successor may hear the same.
            const auto found = _handlers.find(message["target"].TryString());
            if (found != _handlers.end() && _phase == Phase::Connected)
                handler = found->second;
        }
        const Json& arguments = message["arguments"];
        // Only messages with exactly one argument reach a handler; others are dropped without an
        // error.
        if (handler && arguments.IsArray() && arguments.Size() == 1)
            handler(arguments[0]);
    }

    void Complete(const Json& message) {
        std::shared_ptr<PendingCall> call;
        {
            const std::lock_guard lock(_lock);
            const auto found = _calls.find(message["invocationId"].TryString());
            // The number is unknown if the call has been finished before, and then the message is
            // ignored.
            if (found == _calls.end())
                return;
            call = found->second;
            _calls.erase(found);
        }
        if (const Json& error = message["error"]; error.IsString())
            Finish(*call, {}, error.TryString("The hub's method failed"));
        else
            Finish(*call, message["result"], {});
    }

    /// Ends the connection with that error, or cleanly.
    void Fail(std::string error, bool cleanly = false) {
        std::shared_ptr<IHubSocket> socket;
        {
            const std::lock_guard lock(_lock);
            if (!cleanly)
                _closeError = std::move(error);
            socket = _socket;
        }
        // Neither the phase nor the waiting calls change here; `Closed` sees to both.
        if (socket)
            socket->Close();
    }

    static void Finish(PendingCall& call, Json result, std::string error) {
        call.Result = std::move(result);
        call.Error = std::move(error);
        // The release pairs with the acquire in `Invoke`'s wait: whoever sees `Done` also sees the
        // result, the error and `Cut`.
        call.Done.store(true, std::memory_order_release);
    }

    // Guards the fields below other than `_hearing`.
    mutable std::mutex _lock;
    /// Held while a handler runs, which `_lock` is not, so that `Silence` can wait for it. A handler may silence its
    /// own connection.
    std::recursive_mutex _hearing;
    Phase _phase = Phase::Idle;
    // Null before the socket has opened and again after the end, so users copy it under the lock
    // and test the copy.
    std::shared_ptr<IHubSocket> _socket;
    std::string _buffer;
    std::string _startError;
    /// Why the client itself ended the connection.
    std::string _closeError;
    std::map<std::string, std::function<void(const Json&)>, std::less<>> _handlers;
    std::function<void(const std::string&)> _closedHandler;
    uint64_t _lastInvocation = 0;
    std::map<std::string, std::shared_ptr<PendingCall>, std::less<>> _calls;
};

namespace {

using Phase = HubConnection::Core::Phase;

// Takes the core by value, as the other coroutines here do: the frame then keeps it alive even if
// the `HubConnection` is destroyed during the wait.
Async<> StartWith(std::shared_ptr<HubConnection::Core> core, IHubTransport* transport, HubSocketRequest request) {
    core->Begin(*transport, std::move(request), core);
    co_await WaitUntil([core] { return core->Current() != Phase::Shaking; });
    if (core->Current() != Phase::Connected) {
        const std::string error = core->StartError();
        // The start error is empty when the handshake succeeded but the connection ended before
        // this wait looked again.
        throw HubError(error.empty() ? "The hub connection ended as it opened" : error);
    }
}

Async<> AwaitEnd(std::shared_ptr<HubConnection::Core> core) {
    co_await WaitUntil([core] { return core->Current() == Phase::Ended; });
}

Async<Json> Call(std::shared_ptr<HubConnection::Core> core, std::string method, Json argument) {
    const std::shared_ptr<PendingCall> call = core->Call(method, argument);
    co_await WaitUntil([call] { return call->Done.load(std::memory_order_acquire); });
    // Tested first, because a cut call carries an error text as well and would pass for a failed
    // one.
    if (call->Cut)
        throw HubCallCut(call->Error);
    if (!call->Error.empty())
        throw HubError(call->Error);
    co_return std::move(call->Result);
}

} // namespace

HubConnection::HubConnection(IHubTransport& transport, Options options)
    : _transport(transport), _options(std::move(options)), _core(std::make_shared<Core>()) {}

HubConnection::~HubConnection() {
    Silence();
}

void HubConnection::Silence() {
    // Handlers go first, since `Stop` may bring on `Closed` from inside the call, which would
    // otherwise run the closed handler of an owner that is going away.
    _core->Silence();
    _core->Stop();
}

void HubConnection::On(std::string method, std::function<void(const Json&)> handler) {
    _core->On(std::move(method), std::move(handler));
}

void HubConnection::SetClosedHandler(std::function<void(const std::string&)> handler) {
    _core->SetClosedHandler(std::move(handler));
}

HubConnectionState HubConnection::State() const {
    // Shaking and stopping both count as disconnected; calls are refused in these phases too.
    return _core->Current() == Phase::Connected ? HubConnectionState::Connected : HubConnectionState::Disconnected;
}

Async<> HubConnection::Start() {
    return StartWith(_core, &_transport,
                     {.Url = _options.Url,
                      .Headers = HeadersFor(_options),
                      .KeepAlive = HubProtocol::Ping(),
                      .KeepAliveSeconds = HubProtocol::KeepAliveSeconds,
                      .TimeoutSeconds = HubProtocol::TimeoutSeconds});
}

// Unlike `Silence`, this keeps the handlers, so the closed handler still hears of the end. For a
// connection that never started, the wait is over at once.
Async<> HubConnection::Dispose() {
    _core->Stop();
    return AwaitEnd(_core);
}

Async<Json> HubConnection::Invoke(std::string method, Json argument) {
    return Call(_core, std::move(method), std::move(argument));
}

// Fitting cookies are joined as `a=1; b=2`. They replace a `Cookie` field among the given headers,
// which stays if no cookie fits.
HttpHeaders HubConnection::HeadersFor(const Options& options) {
    HttpHeaders headers = options.Headers;
    const UrlParts url = PartsOf(options.Url);
    std::string cookies;
    for (const Cookie& cookie : options.Cookies) {
        if (CookieFits(cookie, url))
            cookies += (cookies.empty() ? "" : "; ") + cookie.Name + "=" + cookie.Value;
    }
    if (!cookies.empty())
        headers.Set("Cookie", cookies);
    return headers;
}
