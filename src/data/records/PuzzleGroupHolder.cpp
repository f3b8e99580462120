/*
 * Registers the holder of the player's drop group as a service.
 */
#include "data/records/PuzzleGroupHolder.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(PuzzleGroupHolder);
