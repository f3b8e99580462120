/*
 * Registers PuzzleGroupHolder as a service under its own type.
 */
#include "game/collectibles/PuzzleGroupHolder.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(PuzzleGroupHolder);
