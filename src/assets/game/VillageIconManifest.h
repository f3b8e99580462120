#pragma once

#include "assets/game/AssetManifests.h"

/// A row of the village icons' manifest: the bundle of one village's icon, by the village's level.
struct VillageIconManifest {
    int ID = 0;
    int Level = 0;
    ManifestAddress Address;

    void Map(JsonMapper& m);
};
