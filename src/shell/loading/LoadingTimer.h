#pragma once

#include "engine/system/DateTime.h"

#include <string>
#include <vector>

/// Measures the phases of one start. Each lasts until the next begins.
class LoadingTimer {
public:
    void RegisterPhaseStart(std::string name, DateTime now);
    void Done(DateTime now);
    bool IsFinished() const { return _isDone; }
    /// Such as "[SERVER:2.31, RESOURCES:0.5]", in seconds.
    std::string ToString() const;

    /// The game was minimised meanwhile, so the times mean nothing.
    bool LostFocus = false;

private:
    struct LoadingPhase {
        std::string Name;
        double TimeInSeconds = 0;
    };

    void UpdateLastPhase(DateTime now);

    std::vector<LoadingPhase> _phases;
    DateTime _lastPhaseEnd;
    bool _isDone = false;
};
