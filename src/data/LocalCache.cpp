/*
 * Gives a device its starting settings and maps them to and from JSON, using one Map for both
 * directions.
 */
#include "data/LocalCache.h"

#include "engine/json/JsonMapper.h"

LocalCache LocalCache::Initial() {
    return {.AppsFlyerTelemetryHistory{std::in_place}, .Music = true, .Sfx = true, .Vibration = true};
}

void LocalCache::Map(JsonMapper& m) {
    m("Music", Music);
    m("Sfx", Sfx);
    m("Vibration", Vibration);
    m("NewsTime", ForcedNewsTime);
    m("LastShownShields", LastShownShields);
    m("LastShownTol", LastShownTol);
    m("LastVersionSent", LastVersionSent);
    // Split by direction because the field is optional: writing puts a default history in place of
    // a missing one.
    m.ReadOnly("AppsFlyerTelemetryHistory", AppsFlyerTelemetryHistory);
    m.WriteOnly("AppsFlyerTelemetryHistory", AppsFlyerTelemetryHistory.value_or(::AppsFlyerTelemetryHistory()));

    // The products are JSON text inside a string.
    std::string products = ToJson(StoreProductHistory).ToText();
    m("StoreProductHistory", products);
    // Text that does not parse is read as a default Json value.
    if (m.IsReading())
        ReadJson(Json::TryParse(products).value_or(Json()), StoreProductHistory);
}
