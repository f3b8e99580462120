#pragma once

#include "data/currency/PlayerCurrency.h"

/// A row of the level table, which ascends in both level and experience.
struct PlayerExperienceData {
    int ID = 0;
    int Level = 0;
    /// What it takes to reach this level.
    int64_t Experience = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

struct PlayerExperienceCache {
    /// The last level that the player was shown.
    int ClaimedLevel = 1;

    void Map(JsonMapper& m);
};
