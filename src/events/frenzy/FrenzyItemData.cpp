/*
 * Maps an item row: the reward's fields first, then its timings.
 */
#include "events/frenzy/FrenzyItemData.h"

#include "engine/json/JsonFields.h"

void FrenzyItemData::Map(JsonMapper& m) {
    RewardInfo::Map(m);
    MAP_FIELDS(m, SpeedInSec, DelayInSec);
}
