/*
 * Holds the price and capacity tables of village units, and reads a village as a bare array of
 * them.
 */
#include "data/records/VillageConstData.h"

#include "engine/json/JsonMapper.h"

double UnitConstData::BasicCapRate(int levelMinusOne) const {
    // Index 0 is level 1. A cap of 1200 over 4 hours gives 300 coins per hour.
    if (levelMinusOne < 0 || levelMinusOne >= std::ssize(MaxCaps))
        return 0;
    return static_cast<double>(MaxCaps[levelMinusOne]) / CapInHours;
}

void UnitConstData::Map(JsonMapper& m) {
    // Both keys must be present when reading; "Costs" may be absent.
    if (m.IsReading() && !(m.Source().Has("MaxCaps") && m.Source().Has("CapInHours")))
        throw JsonError("A village unit needs MaxCaps and CapInHours");
    m("Costs", Costs);
    m("MaxCaps", MaxCaps);
    m("CapInHours", CapInHours);
}

Json VillageConstData::ToJson() const {
    return ::ToJson(Units);
}

bool VillageConstData::ReadJson(const Json& json) {
    for (const Json& unit : json.Items()) {
        // Units are added to those already held, and null entries are skipped.
        if (!unit.IsNull())
            Units.push_back(FromJson<UnitConstData>(unit));
    }
    return true;
}
