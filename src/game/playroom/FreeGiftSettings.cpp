/*
 * Registers the daily gift's default rewards as a service.
 */
#include "game/playroom/FreeGiftSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(FreeGiftSettings);
