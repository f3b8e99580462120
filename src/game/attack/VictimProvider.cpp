#include "game/attack/VictimProvider.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(VictimProvider);
