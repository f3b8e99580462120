#pragma once

#include "data/currency/PlayerCurrency.h"

#include <cstdint>
#include <functional>
#include <vector>

/// What the chest claim shows; paying it is the board game's service's.
struct BoardChestClaimData {
    std::vector<PlayerCurrency> Rewards;
    /// Runs when the popup has closed, in place of the usual follow-up.
    std::function<void()> Callback;
    int ImageID = 1;
};

struct BoardLargePrizeInfo {
    int64_t PrizeAmount = 0;
    std::function<void()> Callback;
};

/// A board just completed; `OnDone` runs when its reward window closes.
struct BoardGameRewardParameters {
    int Level = 0;
    std::function<void()> OnDone;
};

/// The map played from a completed board; `OnAnimationDone` runs when the next board has been unlocked.
struct BoardGameMapAnimationParameters {
    int FromLevel = -1;
    std::function<void()> OnAnimationDone = [] {};
};
