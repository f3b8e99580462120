#pragma once

#include "engine/async/Async.h"
#include "game/match/signals/LevelFlowSignals.h"

/// A screen under the `UiRoot`, which opens and closes by itself.
class IBasicWindow {
public:
    virtual ~IBasicWindow() = default;
    virtual Async<> Open(StartMatchLevelSignal parameters) = 0;
    virtual Async<> Close() = 0;
};
