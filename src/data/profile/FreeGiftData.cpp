/*
 * Keeps the last claim time as a single Unix timestamp, with one method whose direction the mapper
 * decides.
 */
#include "data/profile/FreeGiftData.h"

#include "core/serialization/JsonDataExtensions.h"
#include "engine/json/JsonMapper.h"

void FreeGiftData::Map(JsonMapper& m) {
    if (m.IsReading())
        DailyCollectTime =
            JsonDataExtensions::TryDateTimeFromUnixTimestamp(m.Source()["DailyCollect"], DateTime::UnixEpoch());
    else
        m.Target().Set("DailyCollect", DailyCollectTime.ToUnixTimestamp());
}
