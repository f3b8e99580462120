#pragma once

#include "engine/system/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

class JsonMapper;

/// One building of a village.
struct UnitState {
    /// How many upgrade steps are built.
    int Level = 0;
    bool Damaged = false;
    /// The coins that it holds for the player.
    int64_t Income = 0;
    DateTime LastUpdated;

    /// Nothing built, whole, and holding nothing.
    static UnitState Default() { return {}; }
    int64_t GetIncome() const { return Income; }
    int64_t GetIncomeAndReset();
    std::string ToString() const;
    void Map(JsonMapper& m);
};

/// How far a player has built: the village, and its units in order.
struct Upgrades {
    int VillageLevel = 0;
    bool ShowLastLevelPopup = false;
    std::vector<UnitState> Units;
    /// Whole villages beyond this one that are paid for, which the player moves past when this one is done. Saved
    /// with the coins that paid for them.
    int LevelsBoughtAhead = 0;

    bool AnyDamaged() const;
    std::string ToString() const;
    void Map(JsonMapper& m);
};
