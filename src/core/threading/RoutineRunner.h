#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"

class IClock;

/// Hosts routines that belong to no window, and reads the device's clock once a frame.
class RoutineRunner : public Owner, public ITickable {
public:
    void OnInjected() { Tick(); }
    void Tick() override;

    /// The device's local time in this frame.
    DateTime TimeNow() const { return _timeNow; }

    /// Sees that the routine ends with the runner at the latest. A coroutine of an `Owner` needs no host.
    Async<> StartRoutine(Async<> routine);

    ~RoutineRunner() override;

private:
    Inject<IClock> _clock;
    DateTime _timeNow;
    std::vector<Async<>> _routines;
};
