/*
 * Registers the chests' settings as a service; it holds no logic.
 */
#include "game/collectibles/ChestSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(ChestSettings);
