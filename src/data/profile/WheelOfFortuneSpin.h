#pragma once

#include "engine/system/DateTime.h"

#include <vector>

class JsonMapper;

/// The last reward of the wheel of fortune, which multiplies purchases for a while.
struct WheelOfFortuneSpin {
    DateTime SpinTime;
    /// -1 before the first reward.
    int RewardIndex = -1;
    int PurchasesMade = 0;
    int Multiplier = 0;

    bool IsBuyer() const { return PurchasesMade > 0; }
    void Map(JsonMapper& m);
};

/// The wheel of fortune's tuning. The shop reads the period and the purchases in it; the wheel its multipliers, one
/// for each sector in order. Nothing in the game offers the wheel by itself, so the rest only describe a schedule.
struct WheelOfFortuneSettings {
    int TicketsRequired = 0;
    int PeriodLengthHours = 24;
    int FirstPauseBetweenPeriodsHours = 24;
    int SecondPauseBetweenPeriodsHours = 48;
    int SpinsNeededForSecondPause = 3;
    int AllowedPurchasesPerPeriod = 1;
    int MaxShowTime = 3;
    std::vector<int> Multipliers = {2, 3, 2, 5, 2, 3, 2, 10};

    /// 0 without multipliers.
    float DegreesPerSector() const { return Multipliers.empty() ? 0 : 360.f / static_cast<float>(Multipliers.size()); }
    int FirstIntervalBetweenSpins() const { return PeriodLengthHours + FirstPauseBetweenPeriodsHours; }
    int SecondIntervalBetweenSpins() const { return PeriodLengthHours + SecondPauseBetweenPeriodsHours; }
};

/// A row of the table "WofResults": the sectors that the wheel lands on in turn, for a player who has bought nothing
/// since the last collection and for one who has.
struct WheelOfFortuneResult {
    int ID = 0;
    int CheapIndex = 0;
    int BuyerIndex = 0;

    void Map(JsonMapper& m);
};
