#pragma once

#include "engine/async/Async.h"
#include "net/requests/IServer.h"
#include "net/requests/PlayerIdentity.h"

#include <deque>
#include <map>

class CheckNetworkStateService;
class EventQueue;
class IHttpTransport;
class Random;
class RequestModifier;
class SignalBus;
class TimedDequeueService;

/// Sends requests with the player's identity, holds the others back during a profile request, sends failed ones
/// again, and keeps the game's clock in step with the answers.
class Server final : public Owner, public IServer {
public:
    static constexpr int MAX_RETRIES = 3;
    /// The range of whole seconds before a failed request is sent again.
    static constexpr int MINDELAY = 2;
    static constexpr int MAXDELAY = 5;
    /// A slower request is reported, but goes on until the transport's own limit.
    static constexpr float REQUEST_TIMEOUT_SECONDS = 5;

    void Send(const RequestAddress& address, AnyServerRequest request, bool logTelemetry = true) override;
    void Send(const WebRequestBuilder& builder, bool logTelemetry = true) override;

    /// The last profile load met maintenance.
    bool InMaintenance() const { return _inMaintenance; }
    /// As `RandomExtensions::TryParseVersionNumber` counts it; 0 until the server names one.
    int MinApplicationVersion() const { return _minApplicationVersion; }

    // The data loader listens to these two. They come before the request's error handler.
    /// A profile load met maintenance, which is to end at that time, or at no date.
    Event<DateTime> MaintenanceMet;
    /// An answer had the status 423.
    Event<> LoginForbidden;

    /// For development: every answer counts as a failure, and a profile load as maintenance.
    bool Brake = false;

private:
    /// One attempt at a request.
    struct Call {
        RequestAddress Address;
        AnyServerRequest Request;
        bool LogTelemetry = true;
        /// Which profile upload this is, counted from 1; 0 for any other request.
        int Upload = 0;
        bool Resent = false;
    };

    struct ServerResponseData {
        int Retries = 0;
        bool LogTelemetry = true;
    };

    void Submit(Call call);
    bool MustWait(const Call& call) const;
    void Dispatch(Call call);
    Async<> Exchange(Call call, HttpRequest webRequest);
    void Watch(const std::string& key, const std::string& url);
    void TryRescheduleRequests();
    Async<> RescheduleRequests();

    void RequestCompleted(const Call& call, HttpResponse answer);
    bool ReadServerTime(const HttpResponse& answer);
    void ReadMinVersion(const HttpResponse& answer);
    std::optional<std::any> MapAnswer(const Call& call, HttpResponse& answer);

    void HandleError(const Call& call, const HttpResponse& answer);
    void EnterMaintenance(const RequestAddress& address, const HttpResponse& answer);
    Async<> TryResendWithDelay(Call call, RequestError error, bool regular);
    void LogError(std::string_view eventKey, const RequestAddress& address, std::string_view error);

    Inject<IHttpTransport> _transport;
    Inject<RequestModifier> _modifier;
    Inject<CheckNetworkStateService> _netService;
    Inject<Library> _data;
    Inject<SignalBus> _signalBus;
    Inject<EventQueue> _eventQueue;
    Inject<TimedDequeueService> _timedDequeueService;
    Inject<Random> _random;
    PlayerIdentity _identity;

    bool _inMaintenance = false;
    int _minApplicationVersion = 0;
    /// The end of the maintenance that `Brake` makes up.
    std::optional<DateTime> _brakeFixedTimestamp;

    /// Only one request at a time waits to be sent again.
    bool _tryingResend = false;
    std::map<RequestAddress, ServerResponseData> _retryRequests;
    int _latestUpload = 0;
    bool _resentUploadInFlight = false;

    bool _profileRequestInProgress = false;
    /// Oldest first.
    std::deque<Call> _rescheduledRequests;
    Async<> _rescheduleRoutine;
};
