#pragma once

#include <cstdint>
#include <vector>

class Json;
class JsonMapper;

struct UnitConstData {
    /// Entry k is the base price of going from level k to k + 1; 0 is a step that does not exist.
    std::vector<int64_t> Costs;
    /// Entry k is the most coins that a unit of level k + 1 can hold.
    std::vector<int64_t> MaxCaps;
    float CapInHours = 0;

    /// Coins per hour; 0 for a level without a cap.
    double BasicCapRate(int levelMinusOne) const;
    void Map(JsonMapper& m);
};

/// One village of the table "UpgradeCosts", in which it is a bare array of its units.
struct VillageConstData {
    int ID = 0;
    // Not in the table: `PopulateTicketsRequired` sums them up.
    int TicketsRequiredToReach = 0;
    int TicketsRequiredToFinish = 0;
    std::vector<UnitConstData> Units;

    Json ToJson() const;
    bool ReadJson(const Json& json);
};
