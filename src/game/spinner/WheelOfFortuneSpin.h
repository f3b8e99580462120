#pragma once

#include "engine/system/DateTime.h"

class JsonMapper;

/// The last reward of the wheel of fortune, which multiplies purchases for a while.
struct WheelOfFortuneSpin {
    DateTime SpinTime;
    /// -1 before the first reward.
    int RewardIndex = -1;
    int PurchasesMade = 0;
    int Multiplier = 0;

    void Map(JsonMapper& m);
};

struct WheelOfFortuneSettings {
    // TODO(spinner): the wheel's own tuning
    int PeriodLengthHours = 24;
    int AllowedPurchasesPerPeriod = 1;
};
