/*
 * Holds reward rows for events in three shapes: coins per level, a single coin amount, or one tier
 * with a type.
 */
#pragma once

#include <cstdint>
#include <vector>

class JsonMapper;

struct BaseEventWithLevels {
    int ID = 0;
    /// From the columns "Coins1", "Coins2" and so on.
    std::vector<int64_t> Coins;
    int64_t Energy = 0;
    // Starts at -1 where the amounts start at 0, so 0 differs from an unset chest.
    int64_t Chest = -1;
    int64_t Shield = 0;

    void Map(JsonMapper& m);
};

struct BaseEventWithoutLevels {
    int ID = 0;
    int64_t Coins = 0;
    int64_t Energy = 0;
    int64_t Chest = -1;
    int64_t Shield = 0;

    void Map(JsonMapper& m);
};

struct BaseSingleTierEvents {
    int ID = 0;
    int Type = 0;
    int Energy = 0;
    int Coins = 0;
    int Toolbox = 0;
    int TeamToken = 0;
    int Chest = -1;

    void Map(JsonMapper& m);
};
