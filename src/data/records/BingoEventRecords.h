#pragma once

#include "core/collections/OrderedMap.h"

#include <cstdint>
#include <string>

class Json;

/// The add-on of the bingo event. A field left at 0 takes the bingo service's default.
struct BingoEventAddOnData {
    int MinWin = 0;
    int MaxWin = 0;
    int ActivityPeriodToConsiderInMinutes = 0;
    int ActivityCutoff = 0;
    int MaxStepsToRemove = 0;
    float OnlineCoefNumberConversion = 0;
    float OfflineCoefNumberConversion = 0;
    int OfflineMaxNumbersGifted = 0;
    int OnlineGiftingBaseIntervalSeconds = 0;
    float OnlineGiftingSpeedupCoef = 0;
    int GroupId = 1;
    int64_t SpareItemPayout = 0;
    int WeightReset = 0;

    /// From the whole server record, whose "AdditionalData" holds the fields.
    static BingoEventAddOnData ParseAdditionalData(const Json& record);
};

/// How far the player's team has come in the running bingo event.
struct BingoEventProgressData {
    int64_t PointsAtStartup = 0;
    /// Points by user id, in the order of the server's list: a tie for the lead or in the top five goes by it.
    OrderedMap<std::string, int> Contributors;

    /// From the whole server record.
    static BingoEventProgressData ParseEventProgressData(const Json& record);
};
