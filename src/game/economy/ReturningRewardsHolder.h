#pragma once

#include "game/economy/PlayerCurrency.h"

#include <vector>

/// The rewards that the server left for a returning player, until the popup pays them. Not saved.
struct ReturningRewardsHolder {
    /// Adds to the pending amount of the same type. Less than 1 is ignored.
    void SetPendingRewards(const PlayerCurrency& currency);
    void Clear() { PendingRewards.clear(); }

    std::vector<PlayerCurrency> PendingRewards;
};
