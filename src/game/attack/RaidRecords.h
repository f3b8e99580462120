#pragma once

#include <cstdint>
#include <string>

class JsonMapper;

/// What a raid took, as it is reported to the server.
struct RaidResultData {
    int64_t Loot = 0;
    std::string TargetId;
    std::string FbName;
    std::string FbId;
    std::string UserId;
    /// Not sent.
    std::string WantedMarkerId;

    void Map(JsonMapper& m);
};

/// The bounds of a raid's loot at one bet value, which is the `ID`.
struct RaidLootCaps {
    int ID = 0;
    int Min = 0;
    int Max = 0;

    void Map(JsonMapper& m);
};
