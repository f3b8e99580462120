#pragma once

#include "core/pools/SharedPools.h"
#include "engine/system/IClock.h"

/// Sums the real time between each start and stop. The clock must outlive a running one.
class Stopwatch {
public:
    void Start(const IClock& clock) {
        Stop();
        _clock = &clock;
        _startedAt = clock.Monotonic();
    }
    void Stop() {
        _summed = Elapsed();
        _clock = nullptr;
    }
    void Reset() { *this = {}; }

    bool IsRunning() const { return _clock != nullptr; }
    TimeSpan Elapsed() const { return _clock ? _summed + (_clock->Monotonic() - _startedAt) : _summed; }

private:
    const IClock* _clock = nullptr;
    TimeSpan _startedAt;
    TimeSpan _summed;
};

/// Comes stopped, at zero.
using PooledStopwatch = SelfReturning<Stopwatch, 128>;
