/*
 * Registers the pyramid machine's tuning as a service, with the struct's defaults.
 */
#include "shell/settings/PyramidSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(PyramidSettings);
