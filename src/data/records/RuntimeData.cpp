/*
 * Makes the facts of this run available as a service.
 */
#include "data/records/RuntimeData.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(RuntimeData);
