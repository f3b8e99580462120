#pragma once

#include "data/currency/PlayerCurrency.h"

#include <vector>

/// What the social event asks and pays when the server's record has no add-on of its own.
struct SocialEventSettings {
    int DefaultInviteCount = 3;
    std::vector<PlayerCurrency> DefaultDailyReward{PlayerCurrency::Coins(1'000'000), PlayerCurrency::Energy(3)};
};
