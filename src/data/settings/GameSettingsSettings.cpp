/*
 * Registers the general game settings as a service for injection.
 */
#include "data/settings/GameSettingsSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(GameSettingsSettings);
