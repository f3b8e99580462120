/*
 * Registers a service that accepts any update and changes nothing.
 */
#include "treeoflife/TolCurrenciesDataService.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(TolCurrenciesDataService);
