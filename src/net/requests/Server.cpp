/*
 * Leads a request through submit, dispatch, exchange and completion, from where a failure may lead
 * back to submit after a delay. Profile loads and uploads act as a gate: while one is out,
 * ordinary calls queue up, and after its answer they are let go one per frame. Retries are counted
 * per address and not per call, and uploads are numbered so that an old one is not sent again over
 * a newer one. Requests from a builder join only at the exchange.
 */
#include "net/requests/Server.h"

#include "core/extensions/RandomExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/net/IHttpTransport.h"
#include "engine/system/Random.h"
#include "net/requests/CheckNetworkStateService.h"
#include "net/requests/DeviceSecret.h"
#include "net/requests/NetworkSignals.h"
#include "net/requests/RequestModifier.h"
#include "net/requests/TimedDequeueService.h"
#include "net/requests/WebRequestBuilder.h"
#include "net/telemetry/EventQueue.h"
#include "net/telemetry/TelemetrySignals.h"

#include <algorithm>

REGISTER_SERVICE(Server, IServer);

namespace {

constexpr int LoginRefusedStatus = 423;
constexpr int BrakeSeconds = 360;

bool IsProfileAddress(const RequestAddress& address) {
    return address == Api::PlayerProfileUrl || address == Api::PlayerProfileUrlPut;
}

/// An answer of any other status is for its request to read. Nobody reads a telemetry answer, so only the status
/// tells that the host could not store the batch.
bool IsFailedAnswer(const RequestAddress& address, const HttpResponse& answer) {
    // A 404 from an ordinary address passes here and goes to `MapResponse`, but it fails a profile
    // load or upload. A 503 fails those and a telemetry batch as well.
    return answer.Status == 0 || answer.Status == LoginRefusedStatus ||
           (IsProfileAddress(address) && !answer.Succeeded()) || (address == Api::Telemetry && answer.Status >= 500);
}

std::optional<DateTime> TimeInHeader(const HttpResponse& answer, std::string_view name) {
    const auto seconds = ParseLong(answer.Headers.Find(name).value_or(""));
    return seconds ? std::optional(DateTime::FromUnixTimestamp(*seconds)) : std::nullopt;
}

bool LogsExtensively(const Library& data) {
    const auto config = data.Get<DynamicConfig>();
    return config && config->EnableExtensiveLogging;
}

} // namespace

void Server::Send(const RequestAddress& address, AnyServerRequest request, bool logTelemetry) {
    // An upload gets its number when it is handed in, not when it leaves, so the highest number is
    // the latest one even if that call has to wait.
    Submit({address, std::move(request), logTelemetry, address == Api::PlayerProfileUrlPut ? ++_latestUpload : 0});
}

void Server::Send(const WebRequestBuilder& builder, bool logTelemetry) {
    // Skips the mocks, the queue, the player's headers and the retry entry that `Dispatch` makes.
    Exchange({builder.GetAddress(), builder.GetServerRequest(), logTelemetry}, builder.GetRequest());
}

void Server::Submit(Call call) {
    if (_modifier->IsMocked(call.Address))
        _modifier->MockSend(std::move(call.Address), std::move(call.Request));
    else if (MustWait(call))
        _rescheduledRequests.push_back(std::move(call));
    else
        Dispatch(std::move(call));
}

bool Server::MustWait(const Call& call) const {
    // An upload must not race an older one that is being sent again, nor pass one that waits for that.
    if (call.Upload)
        return _resentUploadInFlight || std::ranges::any_of(_rescheduledRequests, &Call::Upload);
    return _profileRequestInProgress && call.Address != Api::PlayerProfileUrl;
}

void Server::Dispatch(Call call) {
    _profileRequestInProgress |= IsProfileAddress(call.Address);
    _resentUploadInFlight |= call.Upload && call.Resent;
    // The first send makes the entry with 0 retries, and each later send to that address adds one,
    // also when it is a new call and not a resent one. A profile load gets no entry, so
    // `TryResendWithDelay` does not repeat it.
    if (call.Request.Resend && call.Address != Api::PlayerProfileUrl) {
        const auto [entry, isNew] = _retryRequests.try_emplace(call.Address, 0, call.LogTelemetry);
        if (!isNew)
            ++entry->second.Retries;
    }
    // Built anew at each attempt, so a call that waited or failed asks the identity for its
    // headers at that moment. The body is copied, as the call keeps its own for a further attempt.
    HttpRequest webRequest{.Method = std::string(call.Address.Method()),
                           .Url = call.Address.AsWebUrl(ServerUrl::Value()),
                           .Headers = _identity.Headers(call.Request.Headers),
                           .Body = call.Request.Body};
    Exchange(std::move(call), std::move(webRequest));
}

Async<> Server::Exchange(Call call, HttpRequest webRequest) {
    const std::string key = Api::Redact(call.Address.Url());
    const std::string url = key.empty() ? Api::Redact(webRequest.Url) : key;
    Watch(key, url);
    if (call.LogTelemetry && LogsExtensively(*_data))
        _signalBus->Fire(
            LogTelemetrySignal{"ServerRequest", Format("request = {} :: method = {}", url, webRequest.Method)});

    const std::string sentWith = webRequest.Headers.Find(DeviceSecret::Header).value_or("");
    HttpResponse answer = co_await SendHttp(this, *_transport, std::move(webRequest));
    _identity.ReadSecret(answer, sentWith);

    if (call.Upload && call.Resent)
        _resentUploadInFlight = false;
    if (IsProfileAddress(call.Address)) {
        // Comes after the flag above is settled: when a load is answered while a resent upload is
        // still out, the gate stays shut until that upload has its answer.
        _profileRequestInProgress = _resentUploadInFlight;
        TryRescheduleRequests();
    }
    _timedDequeueService->CancelCommand(key);
    _timedDequeueService->StopTrackingCommand(key);
    RequestCompleted(call, std::move(answer));
}

void Server::Watch(const std::string& key, const std::string& url) {
    // An answer after 7 seconds of steady play yields both events, the timeout at about 5 and the
    // slow one on arrival. After 3 seconds the timeout is cancelled and the slow check fails, so
    // neither is sent.
    _timedDequeueService->QueueCommand(key, REQUEST_TIMEOUT_SECONDS,
                                       [this, url] { _eventQueue->Enqueue("server-request-timeout", url); });
    _timedDequeueService->StartTrackingCommand(key, [this, url](const std::string&, float seconds) {
        if (seconds > REQUEST_TIMEOUT_SECONDS)
            _eventQueue->Enqueue("server-request-slow", Json::Object({{"url", url}, {"timePassed", seconds}}));
    });
}

void Server::TryRescheduleRequests() {
    if (!_rescheduleRoutine.IsRunning() && !_rescheduledRequests.empty())
        _rescheduleRoutine = RescheduleRequests();
}

Async<> Server::RescheduleRequests() {
    std::string urls;
    // Another profile request interrupts this; its answer starts it again.
    while (!_rescheduledRequests.empty() && !_profileRequestInProgress) {
        Call oldest = std::move(_rescheduledRequests.front());
        _rescheduledRequests.pop_front();
        urls += Api::Redact(oldest.Address.Url()) + ' ';
        // Goes to `Dispatch` and not to `Submit`, which would put an upload back at the end of the
        // queue if another upload still waits there.
        Dispatch(std::move(oldest));
        co_await NextFrame();
    }
    if (!urls.empty())
        _eventQueue->Enqueue("server-request-rescheduled", Json::Object({{"urls", urls}}));
}

void Server::RequestCompleted(const Call& call, HttpResponse answer) {
    std::optional<std::any> result;
    if (!Brake) {
        ReadServerTime(answer);
        ReadMinVersion(answer);
        if (!IsFailedAnswer(call.Address, answer))
            result = MapAnswer(call, answer);
    }
    if (!result) {
        HandleError(call, answer);
        _signalBus->Fire(ServerResponseSignal{call.Address, false, answer, answer.Status, answer.Error()});
        return;
    }

    // Settled first, as the handler may send to the same address again.
    _retryRequests.erase(call.Address);
    if (call.Address == Api::PlayerProfileUrl) {
        // Only a load that succeeds ends maintenance, and a later `Brake` then gets a fresh end
        // time.
        _inMaintenance = false;
        _brakeFixedTimestamp.reset();
    }
    Faults::Guard([&] { call.Request.CompletedHandler(*result); });
    _signalBus->Fire(ServerResponseSignal{call.Address, true, std::move(*result)});
}

bool Server::ReadServerTime(const HttpResponse& answer) {
    const auto now = TimeInHeader(answer, "X-Spinner-ServerTime");
    if (now)
        ServerTime::Update(*now);
    return now.has_value();
}

void Server::ReadMinVersion(const HttpResponse& answer) {
    if (const auto text = answer.Headers.Find("X-Spinner-MinVersion"))
        _minApplicationVersion = RandomExtensions::TryParseVersionNumber(*text).value_or(_minApplicationVersion);
}

std::optional<std::any> Server::MapAnswer(const Call& call, HttpResponse& answer) {
    // An exception from the interception or the mapping fails the request, so an answer of status
    // 200 with a body of the wrong shape reaches the error handler with the code 200.
    try {
        if (_modifier->IsIntercepted(call.Address))
            _modifier->Intercept(answer);
        return call.Request.MapResponse(answer);
    } catch (const std::exception& error) {
        const std::string text = Format("{} {}", call.Address.ToString(), Api::Redact(error.what()));
        Log::Error("Failed to deserialize {}", text);
        _eventQueue->Enqueue("server-json-error", text);
        return std::nullopt;
    }
}

void Server::HandleError(const Call& call, const HttpResponse& answer) {
    const bool maintenance =
        call.Address == Api::PlayerProfileUrl && (Brake || (answer.Status >= 502 && answer.Status <= 504));
    if (maintenance)
        EnterMaintenance(call.Address, answer);
    // With upload 3 waiting to be sent again, the count goes to 4, and `TryResendWithDelay` then
    // drops upload 3.
    if (answer.Status == LoginRefusedStatus) {
        // Uploads are blocked from here on, and that includes those that wait to be sent again.
        ++_latestUpload;
        LoginForbidden.Invoke();
    }

    const RequestError error{call.Address, call.Request.ResultType, answer.Status, answer.Error()};
    Faults::Guard([&] { call.Request.ErrorHandler(error); });
    _netService->RecheckNow();
    if (call.Request.Resend && !std::exchange(_tryingResend, true))
        TryResendWithDelay(call, error, !maintenance);
}

void Server::EnterMaintenance(const RequestAddress& address, const HttpResponse& answer) {
    std::optional<DateTime> restoreTime;
    if (ReadServerTime(answer)) {
        // Set once and kept for later loads, so that the end does not move: a load at 12:00 gives
        // 12:06, and one at 12:02 still gives 12:06.
        if (Brake && !_brakeFixedTimestamp)
            _brakeFixedTimestamp = ServerTime::Now().AddSeconds(BrakeSeconds);
        restoreTime = TimeInHeader(answer, "X-Spinner-RestoringServiceAt");
        if (Brake && !restoreTime)
            restoreTime = _brakeFixedTimestamp;
    }
    _inMaintenance = true;
    MaintenanceMet.Invoke(restoreTime.value_or(DateTime()));
    LogError("server-maintenance", address, answer.Error());
}

// The call and the error are taken by value, because the caller's frame is gone when the delay
// ends.
Async<> Server::TryResendWithDelay(Call call, RequestError error, bool regular) {
    co_await Delay(_random->Range(MINDELAY, MAXDELAY + 1));
    // Freed before the call is submitted, since its next failure must find the place open.
    _tryingResend = false;

    const auto entry = _retryRequests.find(call.Address);
    // There is no entry for a profile load, nor for an address that has succeeded since.
    // Maintenance is left out here because `EnterMaintenance` has logged it.
    if (entry == _retryRequests.end()) {
        if (regular)
            LogError("server-error", call.Address, error.Message);
    } else if (call.Upload && call.Upload != _latestUpload) {
        // If upload 1 fails and upload 2 is handed in during the delay, 1 differs from 2 and is
        // dropped. The entry stays, as upload 2 counts its sends in it.
        Log::Info("A failed upload is out of date, and is not sent again");
    } else if (entry->second.Retries >= MAX_RETRIES) {
        // The retries read 0, 1, 2 and 3 over four sends, so the fourth failure ends here. The
        // entry goes first, so that a handler that sends again starts at 0.
        _retryRequests.erase(entry);
        Log::Error("Stop Retrying");
        call.Request.ErrorHandler(error);
    } else {
        call.LogTelemetry = entry->second.LogTelemetry;
        // Makes `Dispatch` mark an upload as resent, which holds newer uploads back until it is
        // answered.
        call.Resent = true;
        Submit(std::move(call));
    }
}

void Server::LogError(std::string_view eventKey, const RequestAddress& address, std::string_view error) {
    if (address == Api::Telemetry)
        return;
    const std::string text = Format("{} {}", address.ToString(), error);
    Log::Error("Failed response from server {}", text);
    _eventQueue->Enqueue(eventKey, text);
}
