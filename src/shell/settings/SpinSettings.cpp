/*
 * Registers the spinner's tuning as a service, with the struct's defaults.
 */
#include "shell/settings/SpinSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(SpinSettings);
