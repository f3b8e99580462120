/*
 * Maps one village row to JSON under the field names.
 */
#include "data/records/MapConstData.h"

#include "engine/json/JsonMapper.h"

void MapConstData::Map(JsonMapper& m) {
    m("ID", ID);
    m("VillageName", VillageName);
    m("VillageSubname", VillageSubname);
    m("VillageSprite", VillageSprite);
}
