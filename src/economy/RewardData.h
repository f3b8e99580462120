#pragma once

#include "data/currency/PlayerCurrency.h"
#include "economy/RewardTarget.h"

#include <vector>

class JsonMapper;

/// A row of the reward table.
struct RewardData {
    RewardTarget Target;
    std::vector<PlayerCurrency> Product;

    void Map(JsonMapper& m);
};
