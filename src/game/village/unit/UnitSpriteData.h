#pragma once

#include "ui/layout/ObjectPosition.h"

#include <vector>

/// How one step of a unit is laid out in its village: the unit itself and the places of its parts. Authoring data,
/// which the layout table is made from.
struct UpgradeSpriteData {
    struct BlackSmokeData {
        float Multiplier = 1;
        bool operator==(const BlackSmokeData&) const = default;
    };

    ObjectPosition Position;
    ObjectPosition SmokePosition;
    ObjectPosition DamagedUnitPosition;
    ObjectPosition FixButtonPosition;
    ObjectPosition TargetPosition;
    ObjectPosition IncomePosition;
    BlackSmokeData BlackSmoke;

    /// Fills the parts' places from the unit's own: the damaged unit and the target stand where the unit stands,
    /// the others at fixed places around it.
    void CopyMe();
};

/// The steps of one unit.
struct UnitSpriteData {
    std::vector<UpgradeSpriteData> Upgrades;

    void UpdateMe() {
        for (UpgradeSpriteData& upgrade : Upgrades)
            upgrade.CopyMe();
    }
};

inline void UpgradeSpriteData::CopyMe() {
    const auto place = [](Vec2 position, Vec2 size, Vec2 pivot, int hierarchy) {
        return ObjectPosition{.Position = position,
                              .Size = size,
                              .AnchorMin = {},
                              .AnchorMax = {},
                              .Pivot = pivot,
                              .Rotation = {},
                              .Scale = {},
                              .PositionInHierarchy = hierarchy};
    };
    DamagedUnitPosition = place(Position.Position, Position.Size, Position.Pivot, Position.PositionInHierarchy);
    TargetPosition = place(Position.Position, {100, 100}, Position.Pivot, Position.PositionInHierarchy);
    SmokePosition = place({0, 0}, {100, 100}, {0.5f, 0.5f}, 0);
    FixButtonPosition = place({0, -91}, {210, 106}, {0.5f, 0.5f}, 0);
    IncomePosition = place({0, 0}, {100, 100}, {0.5f, 0.5f}, 0);
}
