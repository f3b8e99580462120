/*
 * Registers the placeholder that names levels, so it can be injected.
 */
#include "game/match/records/LevelPlaceholders.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(LevelToNameConverter);
