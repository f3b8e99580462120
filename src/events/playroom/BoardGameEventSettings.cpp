/*
 * Makes the board game's settings available for injection as a service.
 */
#include "events/playroom/BoardGameEventSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(BoardGameEventSettings);
