#pragma once

#include "game/economy/PlayerCurrency.h"
#include "game/economy/RewardTarget.h"

#include <vector>

class JsonMapper;

/// A row of the reward table.
struct RewardData {
    RewardTarget Target;
    std::vector<PlayerCurrency> Product;

    void Map(JsonMapper& m);
};
