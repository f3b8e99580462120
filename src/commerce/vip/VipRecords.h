#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/PlayerCurrency.h"
#include "shell/records/VipFrames.h"

#include <vector>

/// A row of the VIP table, which ascends in both level and experience.
struct VipExperienceData {
    int ID = 0;
    int Level = 0;
    /// What it takes to reach the level.
    int64_t Experience = 0;
    /// The frame of the player's picture; 0 for none.
    int VisualFrame = 0;
    /// Paid once, when the level is first reached.
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// Saved under "VipCache".
struct VipCache {
    /// The highest level whose popup and rewards the player has had.
    int ClaimedVipLevel = 0;

    void Map(JsonMapper& m);
};

struct AfterVipLevelupSignal {};
