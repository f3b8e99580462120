#pragma once

#include "assets/game/VillageUnitAsset.h"
#include "engine/base/Enum.h"

#include <string>
#include <vector>

struct Upgrades;

/// One step of one unit: the unit's index, and the level that the step starts from.
struct UnitID {
    int ID = 0;
    int Upgrade = 0;

    bool operator==(const UnitID&) const = default;
};

/// The order of mass upgrades: unit 0's steps first, in step order, then unit 1's, and so on.
struct UnitIdComparableValue {
    static UnitIdComparableValue& Default();
    int GetValue(const UnitID& unit) const { return unit.ID * 10 + unit.Upgrade; }
};

NAMED_ENUM(DamageState, Healthy = 0, DamagedFixable = 1, DamagedAndCantFix = 2);

/// How a unit is drawn: which picture, and whether it is damaged. An `Upgrade` of -1 is no unit at all.
struct UnitInfo {
    VillageUnitID ID{0, -1, -1};
    DamageState Damage = DamageState::Healthy;

    static UnitInfo Empty() { return {}; }
    bool IsEmpty() const { return ID.UnitID == -1; }
    std::string ToString() const;

    bool operator==(const UnitInfo&) const = default;
};

namespace UnitInfoExtensions {

/// `remote` is another player's village, whose damaged units cannot be repaired.
UnitInfo GetUnitInfo(const Upgrades& upgrades, int index, bool remote);
/// Appends the units that have anything built; true when it appended any.
bool GetUnitInfos(const Upgrades& upgrades, bool remote, std::vector<UnitInfo>& buffer);

} // namespace UnitInfoExtensions
