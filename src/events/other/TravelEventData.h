#pragma once

#include "data/currency/PlayerCurrency.h"

#include <cstdint>
#include <vector>

class Json;
class JsonMapper;

/// The stages of a travel event in one chapter. Also a row of the default table.
struct TravelEventData {
    int ID = 0;
    int Chapter = 0;
    /// Tasks to complete for each stage.
    int Goal = 0;
    /// The number of stages; 0 or less is no limit.
    int MaxTier = 0;
    /// The goal of stage s is `Goal` + s.
    bool IncrementingGoals = false;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// The add-on of the travel events: one row for each chapter.
struct TravelEventAddOnData {
    std::vector<TravelEventData> Datas;

    void Map(JsonMapper& m);
};

/// One tier of a tiered travel event, `ID` counted from 1. Also a row of the default table.
struct TieredRewardData {
    int ID = 0;
    /// What completes this tier once those before it are complete.
    int Goal = 0;
    std::vector<PlayerCurrency> Rewards;

    void Map(JsonMapper& m);
};

/// The add-on of the tiered travel events.
struct TieredTravelEventAddOnData {
    /// Above 0, how long the event lasts for each player from the moment it first applies to them.
    int64_t Duration = 0;
    std::vector<TieredRewardData> TieredDatas;

    static TieredTravelEventAddOnData Deserialize(const Json& json);
};
