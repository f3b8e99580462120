/*
 * Maps the claimed chests to JSON; the ID fields are not written, so a chest is known by its
 * position alone.
 */
#include "data/profile/TradingEventState.h"

#include "engine/json/JsonMapper.h"

void TradingEventChests::Map(JsonMapper& m) {
    m("Claimed", Claimed);
}

void TradingEventState::Map(JsonMapper& m) {
    m("Chests", ChestsClaimed);
}
