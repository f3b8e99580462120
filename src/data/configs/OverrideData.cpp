/*
 * Maps a reward row by field name; when reading, `Coins` is taken only from an array.
 */
#include "data/configs/OverrideData.h"

#include "engine/json/JsonFields.h"

void OverrideData::Map(JsonMapper& m) {
    MAP_FIELDS(m, ID, Chest, Energy, Experience, Points, MinPoints, Joined);
    if (!m.IsReading() || m.Source()["Coins"].IsArray())
        m("Coins", Coins);
}
