#pragma once

#include "data/currency/PlayerCurrency.h"
#include "game/match/records/LevelId.h"

#include <vector>

struct PairtileRewardsData {
    int ID = 0;
    /// Here `Difficulty` is the level's `DifficultyVisual`.
    ::LevelId LevelId;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};
