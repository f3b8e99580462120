/*
 * Registers `VictimTargets` as a service, so that other classes can inject it.
 */
#include "assets/records/VictimTargets.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(VictimTargets);
