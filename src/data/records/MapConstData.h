#pragma once

#include <string>

class JsonMapper;

/// A row of "VillageInfo": one village of the map, in the order of the villages.
struct MapConstData {
    int ID = 0;
    /// A text key.
    std::string VillageName;
    /// Shown as it is.
    std::string VillageSubname;
    std::string VillageSprite;

    void Map(JsonMapper& m);
};
