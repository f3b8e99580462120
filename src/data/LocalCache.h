#pragma once

#include "data/records/AppsFlyerTelemetryHistory.h"
#include "data/records/StoreProduct.h"
#include "engine/system/DateTime.h"

#include <optional>

class JsonMapper;

/// The settings and markers that belong to the device and not to the profile.
struct LocalCache {
    /// When the village news were last opened.
    DateTime ForcedNewsTime;
    DateTime LastShownShields;
    DateTime LastShownTol;
    DateTime LastVersionSent;
    std::optional<::AppsFlyerTelemetryHistory> AppsFlyerTelemetryHistory;
    ::StoreProductHistory StoreProductHistory;
    bool Music = false;
    bool Sfx = false;
    bool Vibration = false;

    /// What a device without a saved cache starts with.
    static LocalCache Initial();

    void Map(JsonMapper& m);
};
