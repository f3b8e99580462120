/*
 * Maps the list of unopened chests to JSON.
 */
#include "data/profile/UnclaimedChestCache.h"

#include "engine/json/JsonMapper.h"

void UnclaimedChestCache::Map(JsonMapper& m) {
    m("Chests", Chests);
}
