#pragma once

#include "engine/async/Async.h"
#include "engine/base/Enum.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/net/Http.h"
#include "net/hub/HubRequests.h"
#include "net/hub/SimpleServerResponseObject.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class AlertService;
class CheckNetworkStateService;
class DeviceSecret;
class EventQueue;
class HubConnection;
class IHubTransport;
class IHubWallet;
class Json;
class Library;
class PUID;
class ServerProcessor;
class SignalBus;
struct AccountOverrideSettings;

/// The game's one connection to the realtime hub, which teams, chat, pleas, presence, team events and direct messages
/// travel over. It is built with the player's identity, rebuilt every five seconds of focused frames while it is
/// down, and its pushes become signals on the main thread.
///
/// Every call returns at once, and answers its callback later on the main thread; none throws. Chat lines, pleas,
/// donations, joins and leaves made while the connection is down wait in a queue, and go out one every three seconds
/// once it is back.
///
///     _connection->SendChat({.Message = text}, WeakCallback<bool, int64_t>(this, &ChatTab::OnSent));
class ConnectionService final : public Owner, public IInitializable, public ITickable {
public:
    NESTED_ENUM(RequestType, None = 0, Chat = 1, DonateEnergy = 2, RequestEnergy = 3, Join = 4, Leave = 5);

    /// Nothing when the call failed.
    using EnvelopeCallback = std::function<void(std::optional<SimpleServerResponseObject>)>;
    using BoolCallback = std::function<void(bool)>;
    using IdCallback = std::function<void(bool, int64_t)>;

    static constexpr float REQUEST_DEQUEUE_TIME = 3;
    static constexpr float RECONNECT_TIME = 5;

    // The calls that wait while the connection is down: each holds the arguments of the call that was put off.
    struct ChatCommand {
        SendChatRequest Request;
        IdCallback Callback;
    };
    struct DonateEnergyCommand {
        DonateRequest Request;
        BoolCallback Callback;
    };
    struct RequestEnergyCommand {
        PleadRequest Request;
        IdCallback Callback;
    };
    struct JoinTeamCommand {
        JoinTeamRequest Request;
        EnvelopeCallback Callback;
    };
    struct LeaveTeamCommand {
        EnvelopeCallback Callback;
    };
    struct QueuedRequest {
        RequestType Type = RequestType::None;
        std::variant<std::monostate, ChatCommand, DonateEnergyCommand, RequestEnergyCommand, JoinTeamCommand,
                     LeaveTeamCommand>
            Command;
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

    // Calls whose callback gets the reply's envelope, whatever it says; nothing when the call failed.
    void JoinTeam(JoinTeamRequest data, EnvelopeCallback callback);
    void LeaveTeam(EnvelopeCallback callback);
    /// The hub deletes the player's own team, so the request names none.
    void DeleteTeam(EnvelopeCallback callback);
    void BanFromTeam(BanFromTeamRequest request, EnvelopeCallback callback);
    void GrantAdminRights(GrantAdminRightsRequest request, EnvelopeCallback callback);
    void RemoveAdminRights(RemoveAdminRightsRequest request, EnvelopeCallback callback);
    void EditTeam(EditTeamRequest data, EnvelopeCallback callback);
    /// With the new team's id, or 0.
    void CreateTeam(CreateTeamRequest data,
                    std::function<void(std::optional<SimpleServerResponseObject>, int64_t)> callback);

    // Calls whose callback tells whether the hub accepted them.
    void ConfirmTeamJoin(ConfirmJoinRequest data, BoolCallback callback);
    void RemoveInvite(DeleteInviteRequest data, BoolCallback callback);
    void DeleteTeamJoin(DeleteJoinRequest data, BoolCallback callback);
    void UpdateEventMilestone(ReachEventMilestoneRequest data, BoolCallback callback);
    /// Sends nothing for fewer than one point.
    void UpdateEventProgress(UpdateEventProgressRequest data, BoolCallback callback);
    /// An invitation of someone who is in a team already counts as sent.
    void InviteToTeam(InviteToTeamRequest data, BoolCallback callback);
    /// Keeps the donations left, and the pleas helped, in the team's saved record.
    void DonateEnergy(DonateRequest data, BoolCallback callback);

    /// With the new line's id.
    void SendChat(SendChatRequest data, IdCallback callback);
    /// With the new plea's id.
    void RequestEnergy(PleadRequest data, IdCallback callback);

    // Calls whose reply nobody reads.
    /// The player's tickets, experience, avatar and bingo collections, for their team mates.
    void UpdateStats();
    void EarnTeamTournamentPoints(UpdateTournamentProgressRequest data);
    void Pong(PongRequest data);

    /// Forgets the oldest call of that type that waits for the connection.
    void CancelQueueCommand(RequestType requestToCancel);
    void ClearMessageQueue();
    const std::vector<QueuedRequest>& Queue() const { return _requestQueue; }

private:
    /// The seven of the player's identity, and the device's secret.
    HttpHeaders IdentityHeaders() const;
    /// Of the saved bingo event, 0 without one.
    int64_t BingoCollections() const;
    Async<> Connect(std::shared_ptr<HubConnection> connection);
    Async<> DisconnectAndThen(std::function<void()> then);
    /// On the connection's thread, when it ends: it only logs, for the checks of `Tick` reconnect.
    static void OnClosed(const std::string& error);
    static Async<> Retire(std::shared_ptr<HubConnection> connection);
    void RegisterPushHandlers(HubConnection& connection);
    void Dequeue();

    /// The reply's envelope, or nothing when the call failed, which it logs.
    Async<std::optional<Json>> Call(const char* method, Json request, bool logsTrace);
    Async<> AnswerEnvelope(const char* method, Json request, EnvelopeCallback callback, bool logsTrace);
    Async<> InvokeJoinTeam(JoinTeamRequest data, EnvelopeCallback callback);
    Async<> InvokeCreateTeam(CreateTeamRequest data,
                             std::function<void(std::optional<SimpleServerResponseObject>, int64_t)> callback);
    Async<> AnswerBool(const char* method, Json request, BoolCallback callback);
    Async<> InvokeInviteToTeam(InviteToTeamRequest data, BoolCallback callback);
    Async<> InvokeDonateEnergy(DonateRequest data, BoolCallback callback);
    Async<> InvokeSendChat(SendChatRequest data, IdCallback callback);
    Async<> InvokeRequestEnergy(PleadRequest data, IdCallback callback);
    Async<> InvokeUnread(const char* method, Json request, bool logsTrace);
    void Enqueue(RequestType type, decltype(QueuedRequest::Command) command);

    Inject<SignalBus> _signals;
    Inject<Library> _data;
    Inject<ServerProcessor> _processor;
    Inject<AlertService> _alertService;
    Inject<EventQueue> _eventQueue;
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

    std::vector<QueuedRequest> _requestQueue;
    float _currentDequeueTime = 0;

    /// Read on the main thread by what the connection's thread hands over, which may outlive the service.
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
};
