#include "game/collectibles/map/CollectibleMapController.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(CollectibleMapController);
