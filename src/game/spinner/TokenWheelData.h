#pragma once

#include "economy/PlayerCurrency.h"

#include <vector>

class JsonMapper;

/// One sector of the token wheel.
struct TokenWheelData {
    int ID = 0;
    int Position = 0;
    bool Jackpot = false;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};
