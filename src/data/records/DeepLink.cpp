/*
 * Registers the holder of the player's link as a service.
 */
#include "data/records/DeepLink.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(DeepLink);
