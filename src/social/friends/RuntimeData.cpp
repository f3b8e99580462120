/*
 * Registers RuntimeData as a service, so that other code can inject it.
 */
#include "social/friends/RuntimeData.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(RuntimeData);
