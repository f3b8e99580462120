/*
 * Declares the initialization step that carries the game's settings into the engine's lifecycle,
 * with both objects injected.
 */
#pragma once

#include "data/settings/GameSettingsSettings.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class Lifecycle;

/// Sets the engine up for play.
class GameSettings final : public IInitializable {
public:
    using Settings = GameSettingsSettings;

    void Initialize() override;

private:
    Inject<Settings> _settings;
    Inject<Lifecycle> _lifecycle;
};
