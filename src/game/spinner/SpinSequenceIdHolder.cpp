/*
 * Registers the holder of the chosen sequence index for injection.
 */
#include "game/spinner/SpinSequenceIdHolder.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(SpinSequenceIdHolder);
