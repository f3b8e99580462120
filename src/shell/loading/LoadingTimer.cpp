/*
 * Records how long each loading phase took. Starting a phase, or calling Done, closes the one
 * before it.
 */
#include "shell/loading/LoadingTimer.h"

#include "engine/base/Format.h"

#include <cmath>

void LoadingTimer::RegisterPhaseStart(std::string name, DateTime now) {
    // Must come before _lastPhaseEnd moves, or the closed phase would measure zero.
    UpdateLastPhase(now);
    _phases.push_back({std::move(name)});
    _lastPhaseEnd = now;
}

void LoadingTimer::Done(DateTime now) {
    UpdateLastPhase(now);
    _isDone = true;
}

std::string LoadingTimer::ToString() const {
    std::string list;
    // Rounds to hundredths: 2.314 prints as 2.31.
    for (const LoadingPhase& phase : _phases)
        list += Format("{}{}:{}", list.empty() ? "" : ", ", phase.Name, std::round(phase.TimeInSeconds * 100) / 100);
    return "[" + list + "]";
}

void LoadingTimer::UpdateLastPhase(DateTime now) {
    if (!_phases.empty())
        _phases.back().TimeInSeconds = (now - _lastPhaseEnd).TotalSeconds();
}
