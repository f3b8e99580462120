/*
 * Maps the JSON fields of the two attribution tables; their ID is not mapped here.
 */
#include "net/attribution/AttributionTables.h"

#include "engine/json/JsonMapper.h"

void SonderConstData::Map(JsonMapper& m) {
    m("event_name", EventName);
    m("ios", TokenIos);
    m("android", TokenAndroid);
}

void Attribution::TestDevice::Map(JsonMapper& m) {
    m("description", Description);
    m("mpid2", MPID2);
}
