#pragma once

#include <string>
#include <vector>

class JsonMapper;

/// The players whom the player has already paid back.
struct RevengeCache {
    std::vector<std::string> Avenged;

    static RevengeCache NewPlayer() { return {}; }
    void Map(JsonMapper& m);
};
