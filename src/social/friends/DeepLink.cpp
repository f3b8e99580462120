/*
 * Registers DeepLink as a service, so that other code can inject it.
 */
#include "social/friends/DeepLink.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(DeepLink);
