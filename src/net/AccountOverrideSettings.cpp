/*
 * Registers the override settings as a service that others can inject.
 */
#include "net/AccountOverrideSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(AccountOverrideSettings);
