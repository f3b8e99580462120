#pragma once

#include "engine/system/DateTime.h"

#include <cstdint>
#include <vector>

class Json;
class JsonMapper;

/// The daily spin's saved state, under "DailySpin".
struct DailySpinInfo {
    int ID = 0;
    /// When the next free spin becomes due.
    DateTime NextSpin;
    /// A bought premium spin waits to be spun.
    bool PurchasedPremium = false;
    bool CanSpin = false;
    /// When the last free spin was collected.
    DateTime LastSeenSpin;
    /// Free spins collected so far: the step of the free sequence.
    int RegularIndex = 0;
    /// Premium spins collected so far: the step of the premium sequence.
    int PremiumIndex = 0;
    int LifetimeSpins = 0;
    int PremiumPurchaseCount = 0;
    /// Premium spins collected since the free spin last became due.
    int DayPurchaseCount = 0;

    /// A new player's: due as soon as the clock moves on.
    static DailySpinInfo NewPlayer();
    void Map(JsonMapper& m);
};

namespace DailySpinInfoExtensions {
bool NextSpinTimeArrived(const DailySpinInfo& info);
}

/// A row of "DailySpinRewards": the coins of the wheel's sectors, clockwise from sector 0, from the village level
/// `ID` up.
struct DailySpinRewards {
    int ID = 0;
    std::vector<int64_t> RegularReward;
    /// Read, but the premium wheel is the free one times ten.
    std::vector<int64_t> PremiumReward;

    /// From the numbered columns "RegularSpinReward1", "RegularSpinReward2", ... and their premium twins.
    bool ReadJson(const Json& json);
    Json ToJson() const;
};

/// A row of "DailySpinNotSeen": after more than so many hours away, the free spin wins this sector.
struct DailySpinNoSeenRewards {
    int ID = 0;
    int TimeNotSeenHours = 0;
    /// From 0.
    int RewardIndex = 0;

    void Map(JsonMapper& m);
};

/// A row of "DailySpinSequence": the sectors, from 1, that one step of the sequences wins.
struct DailySpinSequence {
    int ID = 0;
    int RegularRewardId = 0;
    int PremiumRewardId = 0;

    void Map(JsonMapper& m);
};
