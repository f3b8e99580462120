/*
 * Maps the level under "LEVEL", with the address's own keys beside it in the same row.
 */
#include "assets/game/VillageIconManifest.h"

#include "engine/json/JsonMapper.h"

void VillageIconManifest::Map(JsonMapper& m) {
    m("LEVEL", Level);
    Address.Map(m);
}
