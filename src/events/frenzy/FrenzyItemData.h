#pragma once

#include "economy/rewards/RewardInfo.h"

/// One item that a frenzy wave sends flying, and what a tap on it pays. The rows carry no id: the table numbers them.
struct FrenzyItemData : RewardInfo {
    /// Seconds for the whole path while the item is untapped.
    float SpeedInSec = 0;
    /// Seconds from the wave's start to this item's launch.
    float DelayInSec = 0;
    /// The launch timer, not stored. Every item of a wave has a copy of its row, so that items made from one row keep
    /// their own timers.
    float TimePassed = 0;

    void Map(JsonMapper& m);
};

// One table for each frenzy.
struct PelicanPostItemData : FrenzyItemData {};
struct AirplanesEventItemData : FrenzyItemData {};
struct AirBalloonsItemData : FrenzyItemData {};
