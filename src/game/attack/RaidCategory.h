#pragma once

#include <cstdint>
#include <vector>

class JsonMapper;

/// One step from a raid's base loot to what it pays: '-' subtracts, '/' or ':' divides, 'x' multiplies, and any
/// other sign adds.
struct RaidMultiplier {
    char Type = '+';
    int64_t Value = 0;

    int64_t Apply(int64_t loot) const;
    /// Undoes `Apply`. Dividing by 0 gives back the loot unchanged.
    int64_t ReverseApply(int64_t loot) const;
};

/// What a raid on a victim can bring before the bet.
struct RaidCategory {
    int64_t BaseLoot = 0;
    std::vector<RaidMultiplier> Multipliers;
};

/// The bounds of a raid's loot at one bet value, which is the `ID`.
struct RaidLootCaps {
    int ID = 0;
    int Min = 0;
    int Max = 0;

    void Map(JsonMapper& m);
};
