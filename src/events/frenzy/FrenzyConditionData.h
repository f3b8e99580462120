#pragma once

class JsonMapper;

/// One wave of a frenzy: from which progress it flies, how many items it has, and where they begin in the items.
struct FrenzyConditionData {
    /// Also the tier that the balloons' message names.
    int ID = 0;
    int Condition = 0;
    int Amount = 0;
    /// The wave's first item row, from 0.
    int RewardIdStartAt = 0;

    void Map(JsonMapper& m);
};

// One table for each frenzy.
struct PelicanPostConditionData : FrenzyConditionData {};
struct AirplanesEventConditionData : FrenzyConditionData {};
struct AirBalloonsConditionData : FrenzyConditionData {};
