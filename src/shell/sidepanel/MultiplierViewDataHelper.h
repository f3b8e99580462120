#pragma once

#include "engine/di/Inject.h"

class InteractionMutex;
class UiOrchestrator;

/// Takes the player to the shop from a badge that shows a running purchase multiplier.
class MultiplierViewDataHelper {
public:
    /// Unless the interface is locked, goes to the shop's section; coming from the header, it keeps its own focus.
    void OnClick();

private:
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
};
