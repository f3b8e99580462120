#pragma once

#include "engine/di/Inject.h"

class UiRoot;

class UtilityCommands {
public:
    /// Switches the level's touch blocker.
    void BlockInput(bool state);

private:
    Inject<UiRoot> _uiRoot;
};
