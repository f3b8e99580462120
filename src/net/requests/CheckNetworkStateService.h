#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"

class IClock;
class IHttpTransport;
class SignalBus;

/// Finds out whether the network is there, by fetching a small file. It fires `NetworkStateUpdatedSignal`.
class CheckNetworkStateService final : public Owner, public IInitializable {
public:
    static constexpr float MinRetryDelaySeconds = 10;
    static constexpr float MaxRetryDelaySeconds = 10;

    void Initialize() override { CheckPeriodically(); }
    /// Does nothing while a check is in flight.
    Async<> RecheckNow();

    bool Available = true;
    /// The seconds between two checks.
    float Delay = MinRetryDelaySeconds;
    DateTime LastCheck;
    /// A check is in flight.
    bool Retrying = false;
    /// The checks that pass before one fires the signal.
    int RetryCount = 0;

private:
    Async<> CheckPeriodically();

    Inject<IHttpTransport> _transport;
    Inject<IClock> _clock;
    Inject<SignalBus> _signals;
};
