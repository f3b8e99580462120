/*
 * Maps the layout of village units between objects and JSON, with the same Map methods serving
 * both directions.
 */
#include "assets/game/UnitPosition.h"

#include "engine/json/JsonMapper.h"

namespace {

/// A point written as [x, y].
void MapPoint(JsonMapper& m, std::string_view key, Vec2& point) {
    std::vector<float> values{point.X, point.Y};
    m(key, values);
    // An array of any other length, such as [3] or [1, 2, 3], leaves the point as it was.
    if (m.IsReading() && values.size() == 2)
        point = {values[0], values[1]};
}

} // namespace

void UnitVisualEntry::Map(JsonMapper& m) {
    // The enum passes through an int, so the file holds its bit value, such as 8 for `Smoke`.
    int type = static_cast<int>(Type);
    m("Type", type);
    Type = static_cast<UnitVisualType>(type);
    MapPoint(m, "Offset", Offset);
    MapPoint(m, "Pivot", Pivot);
    MapPoint(m, "Size", Size);
}

std::optional<UnitVisualEntry> UnitPosition::GetVisualEntry(UnitVisualType type) const {
    for (const UnitVisualEntry& entry : Visuals)
        if (entry.Type == type)
            return entry;
    return std::nullopt;
}

void UnitPosition::Map(JsonMapper& m) {
    // The three parts of the unit's identity lie directly in the row, not in a nested object.
    m("VillageID", UnitID.VillageID);
    m("UnitID", UnitID.UnitID);
    m("Upgrade", UnitID.Upgrade);
    MapPoint(m, "MainPosition", MainPosition);
    m("SmokeMultiplier", SmokeMultiplier);
    m("OrderInHierarchy", OrderInHierarchy);
    m("Visuals", Visuals);
}
