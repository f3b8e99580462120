/*
 * Applies the configured frame rate limit to the engine at initialization, with vertical sync and
 * screen sleep off.
 */
#include "economy/settings/GameSettings.h"

#include "engine/di/Service.h"
#include "engine/host/Lifecycle.h"

REGISTER_SERVICE(GameSettings);

void GameSettings::Initialize() {
    _lifecycle->TargetFrameRate = _settings->FPSLimit;
    _lifecycle->VerticalSync = false;
    _lifecycle->ScreenMaySleep = false;
}
