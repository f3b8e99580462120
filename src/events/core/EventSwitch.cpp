/*
 * Registers the switch as a service; timed events start switched off.
 */
#include "events/core/EventSwitch.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(EventSwitch);
