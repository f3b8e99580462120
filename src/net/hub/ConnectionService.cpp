/*
 * Runs the hub connection from Tick, which sends queued calls and counts down to a check that
 * rebuilds the connection if it is down. A rebuild goes through Reconnect, which disposes the live
 * connection first and then lets Initialize make a new one with fresh identity headers. Pushes
 * arrive on the connection's thread and cross to the main thread through the ServerProcessor
 * queue; the shared _alive flag guards them, since a queued command can outlive the service.
 */
#include "net/hub/ConnectionService.h"

#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/MeUserData.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/net/HubConnection.h"
#include "engine/net/IHubTransport.h"
#include "net/AccountOverrideSettings.h"
#include "net/hub/HubFigures.h"
#include "net/hub/HubPushRegistry.h"
#include "net/hub/HubPushes.h"
#include "net/hub/HubRecordForms.h"
#include "net/hub/IHubWallet.h"
#include "net/hub/ServerProcessor.h"
#include "net/requests/Api.h"
#include "net/requests/CheckNetworkStateService.h"
#include "net/requests/DeviceSecret.h"
#include "platform/device/PUID.h"

#include <algorithm>

REGISTER_SERVICE(ConnectionService);

namespace {

/// Characters that may stand in a URI, the reserved ones included, stay; every other byte becomes %XX.
std::string UriEscaped(std::string_view text) {
    // The percent sign is not in this list, so text that is already escaped gets escaped again: a
    // space gives %20, and "%20" gives "%2520".
    constexpr std::string_view Kept = "-._~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char c : text) {
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || Kept.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += Format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string SecondsSince(std::chrono::steady_clock::time_point start) {
    return Format("{:.3f}s", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

} // namespace

ConnectionService::ConnectionService() = default;

ConnectionService::~ConnectionService() {
    // Commands still queued hold their own copy of this flag's pointer, so they can test it after
    // the service is gone and do nothing.
    _alive->store(false);
    // A start still waiting for its handshake holds the connection past this service and the queue its pushes go to.
    if (_connection)
        _connection->Silence();
}

bool ConnectionService::HasConnection() const {
    return _connection && _connection->State() == HubConnectionState::Connected;
}

HttpHeaders ConnectionService::IdentityHeaders() const {
    const auto profile = _data->Get<ProfileData>();
    const auto me = profile ? profile->UserData : nullptr;
    const HubWalletFigures wallet = _wallet->Saved();
    const AccountOverrideSettings& other = *_accountOverrideSettings;
    // Each value goes out as it is stored, so one with a line break in it is left out.
    HttpHeaders headers{{"X-Spinner-UserId", me ? me->UserId() : ""},
                        {"X-Spinner-MpId-2", other.Override ? other.MpId2 : _device->GetPUID()},
                        {"X-Spinner-FbId", me ? me->FbId : ""},
                        {"X-Spinner-UrlEncodedName", me ? UriEscaped(me->GetName()) : ""},
                        {"X-Spinner-Tickets", std::to_string(wallet.Tickets)},
                        {"X-Spinner-Experience", std::to_string(wallet.Experience)}};
    // What the features show of the player, each in its own header.
    HubFigures::AddHeaders(headers, *_data);
    // The protocol's handshake has no room for it. Another account's connection goes without: it would prove nothing.
    if (const std::string& secret = _secret->Value(); !secret.empty() && !other.Override)
        headers.Set(DeviceSecret::Header, secret);
    return headers;
}

void ConnectionService::Initialize() {
    // Two starts never overlap: a Reconnect during a handshake ends here and leaves the pending
    // start to finish.
    if (_connectingInProgress)
        return;
    if (_connection) {
        // Left running, the old connection would bring every push a second time.
        _connection->SetClosedHandler({});
        // The coroutine takes the pointer by value, so the old connection lives until its disposal
        // is done, while the member is free for the new one.
        Retire(std::move(_connection));
    }

    _connection = std::make_shared<HubConnection>(
        *_transport,
        HubConnection::Options{.Url = Api::SignalrUrl,
                               .Headers = IdentityHeaders(),
                               .Cookies = {{.Name = "Fake", .Value = "Cookie", .Domain = "fake.invalid"}}});
    // The connection object exists from here on but is never started, so Connection() is not null
    // while HasConnection() stays false.
    if (_accountOverrideSettings->Override && !_accountOverrideSettings->ConnectWithSignalR)
        return;
    _connection->SetClosedHandler(&ConnectionService::OnClosed);
    Connect(_connection);
}

void ConnectionService::OnClosed(const std::string& error) {
    if (!error.empty())
        Log::Warning("SignalR: Disconnected\n{}", error);
}

Async<> ConnectionService::Retire(std::shared_ptr<HubConnection> connection) {
    co_await connection->Dispose();
}

Async<> ConnectionService::Connect(std::shared_ptr<HubConnection> connection) {
    _connectingInProgress = true;
    _stopwatchSignalR = std::chrono::steady_clock::now();
    // Handlers go in before the start, so a push that follows the handshake at once finds its
    // handler.
    RegisterPushHandlers(*connection);
    try {
        co_await connection->Start();
        // Start can return without throwing and still leave the connection down, so the state
        // decides what is logged.
        if (connection->State() == HubConnectionState::Connected)
            Log::Info("SignalR Nice! t={}\n_connection.State={}", SecondsSince(_stopwatchSignalR),
                      ToString(connection->State()));
        else
            Log::Warning("SignalR couldn't establish a connection  t={}\n_connection.State={}",
                         SecondsSince(_stopwatchSignalR), ToString(connection->State()));
        _connectingInProgress = false;
    } catch (const std::exception& error) {
        // Both outcomes must clear the flag. Left set, it would make Initialize return early and
        // Tick skip its check from then on.
        _connectingInProgress = false;
        // Later failures stay silent: the next check tries again anyway.
        if (++_stopSpam == 1)
            Log::Warning("SignalR Couldn't connect Reason: {}\nt={}\nTrace:\n{}", error.what(),
                         SecondsSince(_stopwatchSignalR), "ConnectionService::Connect");
    }
}

void ConnectionService::RegisterPushHandlers(HubConnection& connection) {
    for (const HubPushRegistry::Push& push : HubPushRegistry::All())
        connection.On(push.Method,
                      [this, alive = _alive, processor = &*_processor, read = push.Read](const Json& argument) {
                          // On the connection's thread: the record is read here, and touched only on the main thread.
                          if (!argument.IsObject())
                              return;
                          // The capture runs read(argument) right here, so the command carries a
                          // finished record and not a reference to the argument, which may be gone
                          // by then.
                          processor->AddToServerCommands([this, alive, fire = read(argument)] {
                              if (*alive)
                                  fire(*_signals);
                          });
                      });
    // Ping is handled here and not through the registry because it fires no signal: it needs an
    // answer from this service.
    connection.On("Ping", [this, alive = _alive, processor = &*_processor](const Json& argument) {
        if (!argument.IsObject())
            return;
        processor->AddToServerCommands([this, alive, ping = HubRecords::Read<PingRequest>(argument)] {
            if (*alive)
                Pong({.Payload = ping.Payload});
        });
    });
}

void ConnectionService::Tick() {
    const bool networkUp = _networkStateService->Available;
    if (_hasFocus && networkUp) {
        Dequeue();
        // The countdown runs while connected too, so a dropped connection is noticed at some point
        // within the next five seconds of focused frames, not a full five seconds after the drop.
        // With frames of 0.02 s the check comes about every 250th frame.
        _currentReconnectTime -= Time::Delta();
        if (_currentReconnectTime > 0)
            return;
        _currentReconnectTime = _reconnectTime;
        if (!HasConnection() && !_connectingInProgress)
            Reconnect();
    } else if (!networkUp && HasConnection()) {
        // Losing the network ends the connection even without focus. Once the state is no longer
        // Connected, this branch stops firing.
        Disconnect();
    }
}

void ConnectionService::Reconnect() {
    Disconnect([this] { Initialize(); });
}

void ConnectionService::Disconnect(std::function<void()> then) {
    DisconnectAndThen(std::move(then));
}

Async<> ConnectionService::DisconnectAndThen(std::function<void()> then) {
    // The local copy keeps the connection alive across the await, even if the member is replaced
    // meanwhile.
    const std::shared_ptr<HubConnection> connection = _connection;
    if (connection)
        connection->SetClosedHandler({});
    // That includes a start that is still under way, which goes on.
    if (connection && connection->State() == HubConnectionState::Connected) {
        try {
            // A failed disposal is only logged, so `then` still runs and a Reconnect still gets
            // its new connection.
            co_await connection->Dispose();
        } catch (const std::exception& error) {
            Log::Error("SignalR Couldn't disconnect Reason: {}\nt={}\nTrace:\n{}", error.what(),
                       SecondsSince(_stopwatchSignalR), "ConnectionService::Disconnect");
        }
    }
    if (then)
        then();
}

void ConnectionService::Defer(std::string method, std::string arguments, std::function<void()> send) {
    // Repeated calls of one method are not merged; each waits as its own entry, in order of
    // arrival.
    _requestQueue.push_back({std::move(method), std::move(arguments), std::move(send)});
}

void ConnectionService::Dequeue() {
    if (!HasConnection())
        return;
    // The first call goes out at once, as the wait starts at 0. After a call it is 3, and the
    // frame that brings it to 0 still returns: with frames of 0.5 s, six frames count down and the
    // seventh sends. The wait stands still while disconnected.
    if (_currentDequeueTime > 0) {
        _currentDequeueTime -= Time::Delta();
        return;
    }
    if (_requestQueue.empty())
        return;

    // The entry leaves the queue before Send runs, because Send may call Defer, which can
    // reallocate the vector; a call deferred again joins the back.
    QueuedCall next = std::move(_requestQueue.front());
    _requestQueue.erase(_requestQueue.begin());
    _currentDequeueTime = REQUEST_DEQUEUE_TIME;
    if (next.Send)
        next.Send();
}

bool ConnectionService::CancelQueued(std::string_view method) {
    // New calls are appended, so the first match is the oldest. Later ones of the same method stay
    // queued.
    const auto queued = std::ranges::find(_requestQueue, method, &QueuedCall::Method);
    if (queued == _requestQueue.end())
        return false;
    _requestQueue.erase(queued);
    return true;
}

void ConnectionService::ClearMessageQueue() {
    _requestQueue.clear();
}
