/*
 * Fetches a small file over and over, takes status 200 alone as proof of a network, and reports
 * the result by signal.
 */
#include "net/requests/CheckNetworkStateService.h"

#include "engine/async/Wait.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/net/IHttpTransport.h"
#include "engine/system/IClock.h"
#include "net/requests/Api.h"
#include "net/requests/NetworkSignals.h"

REGISTER_SERVICE(CheckNetworkStateService);

Async<> CheckNetworkStateService::CheckPeriodically() {
    while (true) {
        co_await RecheckNow();
        co_await ::Delay(Delay);
    }
}

Async<> CheckNetworkStateService::RecheckNow() {
    if (std::exchange(Retrying, true))
        co_return;
    const HttpResponse answer =
        co_await SendHttp(this, *_transport, {.Url = Api::Hosts().Storage + "/tralvo/live.txt"});
    LastCheck = _clock->UtcNow();

    const bool reachable = answer.Status == 200;
    const bool wasAvailable = std::exchange(Available, reachable);
    if (reachable != wasAvailable)
        Delay = MinRetryDelaySeconds;
    else if (!reachable)
        Delay = std::min(2 * Delay, MaxRetryDelaySeconds);

    Retrying = false;
    // Starting from 0, the first check brings the count to -1 and fires. The reset to 1 lets the
    // next check pass silently, so the first, third and fifth fire, whether or not the state
    // changed.
    if (--RetryCount < 0) {
        RetryCount = 1;
        _signals->Fire(NetworkStateUpdatedSignal{reachable, wasAvailable});
    }
}
