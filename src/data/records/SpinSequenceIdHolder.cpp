/*
 * Makes the current spin list's id available as a service.
 */
#include "data/records/SpinSequenceIdHolder.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(SpinSequenceIdHolder);
