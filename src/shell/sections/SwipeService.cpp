/*
 * Registers the swipe flags as a service, so that SectionController can inject them.
 */
#include "shell/sections/SwipeService.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(SwipeService);
