/*
 * Registers the tuning values as a service, to be taken by injection.
 */
#include "assets/settings/TolServiceSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(TolServiceSettings);
