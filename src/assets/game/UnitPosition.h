#pragma once

#include "assets/game/VillageUnitAsset.h"
#include "engine/base/Math.h"

#include <optional>
#include <vector>

class JsonMapper;

/// The parts of a unit's slot that the layout places, as bits.
enum class UnitVisualType : int {
    None = 0,
    StaticVisual = 2,
    DynamicVisual = 4,
    Smoke = 8,
    Tickets = 16,
    PassiveIncome = 32,
    FixButton = 64,
    Target = 128,
};

namespace UnitVisualTypes {
/// The order in which a slot places its parts.
inline constexpr UnitVisualType Values[] = {UnitVisualType::StaticVisual, UnitVisualType::DynamicVisual,
                                            UnitVisualType::FixButton,    UnitVisualType::PassiveIncome,
                                            UnitVisualType::Smoke,        UnitVisualType::Tickets,
                                            UnitVisualType::Target};
} // namespace UnitVisualTypes

struct UnitVisualEntry {
    UnitVisualType Type = UnitVisualType::None;
    Vec2 Offset;
    Vec2 Pivot;
    Vec2 Size;

    void Map(JsonMapper& m);
};

/// Where a unit at one step stands in its village, and where its parts lie around it.
struct UnitPosition {
    int ID = 0;
    VillageUnitID UnitID;
    Vec2 MainPosition;
    float SmokeMultiplier = 1;
    int OrderInHierarchy = 0;
    std::vector<UnitVisualEntry> Visuals;

    /// The first entry of that type.
    std::optional<UnitVisualEntry> GetVisualEntry(UnitVisualType type) const;
    void Map(JsonMapper& m);
};
