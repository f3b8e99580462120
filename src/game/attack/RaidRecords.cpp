/*
 * Maps the two raid records to and from JSON under fixed field names.
 */
#include "game/attack/RaidRecords.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(RaidLootCaps, ID, Min, Max)

void RaidResultData::Map(JsonMapper& m) {
    m("Loot", Loot);
    m("Target", TargetId);
    m("FbName", FbName);
    m("FbId", FbId);
    m("UserId", UserId);
}
