/*
 * Refreshes the frame's time and drops finished routines on each tick, then cancels the remaining
 * ones when it is destroyed.
 */
#include "core/threading/RoutineRunner.h"

#include "engine/di/Service.h"
#include "engine/system/IClock.h"

REGISTER_SERVICE(RoutineRunner);

RoutineRunner::~RoutineRunner() {
    // The member list is emptied first, so nothing that a cancellation sets off can change the
    // list being walked.
    for (const Async<>& routine : std::exchange(_routines, {}))
        routine.Cancel();
}

void RoutineRunner::Tick() {
    _timeNow = _clock->LocalNow();
    std::erase_if(_routines, [](const Async<>& routine) { return routine.IsDone(); });
}

Async<> RoutineRunner::StartRoutine(Async<> routine) {
    return _routines.emplace_back(std::move(routine));
}
