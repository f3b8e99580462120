#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/net/Http.h"
#include "net/hub/HubRequests.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CheckNetworkStateService;
class DeviceSecret;
class HubConnection;
class IHubAlerts;
class IHubTransport;
class IHubWallet;
class Json;
class Library;
class PUID;
class ServerProcessor;
class SignalBus;
struct AccountOverrideSettings;

/// What a call shows the player when it gets no envelope back, besides the line in the log.
enum class HubFailureShows { Nothing, Alert };

struct HubCallOptions {
    /// The log line of a failure names the call.
    bool LogsTrace = false;
    HubFailureShows OnFailure = HubFailureShows::Nothing;
};

/// The game's one connection to the realtime hub, which chat, pleas, presence, events and direct messages travel
/// over. It is built with the player's identity, rebuilt every five seconds of focused frames while it is down, and
/// its pushes become signals on the main thread.
///
/// A feature calls the hub through `HubCall` (net/hub/HubCall.h), which returns at once and answers later on the main
/// thread; none throws. A call that must not be lost while the connection is down waits in the queue (`Defer`), and
/// the queue goes out one call every three seconds once the connection is back.
///
///     HubCall<SimpleServerResponseObject>(*_hub, "SendChat", request, {}, [](auto reply) { ... });
class ConnectionService final : public Owner, public IInitializable, public ITickable {
public:
    /// Nothing when the call failed.
    using JsonCallback = std::function<void(std::optional<Json>)>;

    static constexpr float REQUEST_DEQUEUE_TIME = 3;
    static constexpr float RECONNECT_TIME = 5;

    /// A call that waits for the connection: `Send` makes it again once the connection is back.
    struct QueuedCall {
        std::string Method;
        /// The arguments in their text form, for the log and the tests.
        std::string Arguments;
        std::function<void()> Send;
    };

    ConnectionService();
    ~ConnectionService() override;

    /// Builds a fresh connection and starts it, unless a start is under way. A live connection is ended first.
    void Initialize() override;
    /// The reconnection check and the queue's pacing; only while focused and the network is there.
    void Tick() override;

    /// The current connection, for the calls that direct messages make on it; null before the first `Initialize`.
    HubConnection* Connection() const { return _connection.get(); }
    /// The connection has started and not ended.
    bool HasConnection() const;
    /// Ends the connection and builds a new one, so that the hub learns of a new name.
    void Reconnect();
    /// Stops using the connection, and then runs `then`.
    void Disconnect(std::function<void()> then = {});
    void SetFocusState(bool state) { _hasFocus = state; }

    /// Sends `arguments`, already in their wire form, and answers `callback` with the reply's envelope, or nothing
    /// when the call failed: at once without a connection, which it neither logs nor shows; otherwise once the reply
    /// is in, after which a failure is logged and shown as `options` say. `HubCall` is the typed form.
    void Call(const char* method, Json arguments, HubCallOptions options, JsonCallback callback);

    /// The player's tickets, experience and avatar, and the figures that the features show of the player
    /// (`HubFigures`), for the players who see them. Its reply is not read.
    void UpdateStats();
    void Pong(PongRequest data);

    /// Puts a call off until the connection is back; `send` then makes it again, connected.
    void Defer(std::string method, std::string arguments, std::function<void()> send);
    /// Forgets the oldest call of that method that waits for the connection; false when none waits.
    bool CancelQueued(std::string_view method);
    void ClearMessageQueue();
    const std::vector<QueuedCall>& Queue() const { return _requestQueue; }

private:
    /// The six of the player's identity, a header for each figure that a feature shows of the player (`HubFigures`),
    /// and the device's secret.
    HttpHeaders IdentityHeaders() const;
    Async<> Connect(std::shared_ptr<HubConnection> connection);
    Async<> DisconnectAndThen(std::function<void()> then);
    /// On the connection's thread, when it ends: it only logs, for the checks of `Tick` reconnect.
    static void OnClosed(const std::string& error);
    static Async<> Retire(std::shared_ptr<HubConnection> connection);
    void RegisterPushHandlers(HubConnection& connection);
    void Dequeue();

    /// What became of a call: its envelope, or nothing when it failed or was cut short.
    struct Outcome;

    /// Logs a failure as an error, and a call cut short as news.
    Async<Outcome> Invoke(const char* method, Json request, bool logsTrace);
    Async<> Answer(const char* method, Json request, HubCallOptions options, JsonCallback callback);

    Inject<SignalBus> _signals;
    Inject<Library> _data;
    Inject<ServerProcessor> _processor;
    Inject<IHubAlerts> _alerts;
    Inject<IHubWallet> _wallet;
    Inject<CheckNetworkStateService> _networkStateService;
    Inject<AccountOverrideSettings> _accountOverrideSettings;
    Inject<PUID> _device;
    Inject<DeviceSecret> _secret;
    Inject<IHubTransport> _transport;

    std::shared_ptr<HubConnection> _connection;
    /// Failed starts since the service was made; only the first is logged.
    int _stopSpam = 0;
    std::chrono::steady_clock::time_point _stopwatchSignalR;
    bool _connectingInProgress = false;
    bool _hasFocus = true;
    float _reconnectTime = RECONNECT_TIME;
    float _currentReconnectTime = RECONNECT_TIME;

    std::vector<QueuedCall> _requestQueue;
    float _currentDequeueTime = 0;

    /// Read on the main thread by what the connection's thread hands over, which may outlive the service.
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
};
