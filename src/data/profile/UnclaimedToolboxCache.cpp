/*
 * Maps the unopened toolboxes to JSON, each with its type, amount and progress.
 */
#include "data/profile/UnclaimedToolboxCache.h"

#include "engine/json/JsonMapper.h"

void ToolboxData::Map(JsonMapper& m) {
    m("Type", Type);
    m("Amount", Amount);
    m("Goal", Goal);
    m("Current", Current);
}

void UnclaimedToolboxCache::Map(JsonMapper& m) {
    m("Toolboxes", Toolboxes);
}
