/*
 * Turns the saved state of a village's units into what is needed to draw them.
 */
#include "game/village/UnitInfo.h"

#include "data/profile/Upgrades.h"

UnitIdComparableValue& UnitIdComparableValue::Default() {
    static UnitIdComparableValue instance;
    return instance;
}

std::string UnitInfo::ToString() const {
    // The colons are needed, since the member ToString hides the free one.
    return "ID: " + ID.ToString() + " Damage: " + std::string(::ToString(Damage));
}

namespace UnitInfoExtensions {

UnitInfo GetUnitInfo(const Upgrades& upgrades, int index, bool remote) {
    // An index outside the list throws.
    const UnitState& unit = upgrades.Units.at(index);
    const DamageState damage = !unit.Damaged ? DamageState::Healthy
                               : remote      ? DamageState::DamagedAndCantFix
                                             : DamageState::DamagedFixable;
    // Levels count from 1 and steps from 0: level 3 gives Upgrade 2, the last step built.
    return {{upgrades.VillageLevel, index, unit.Level - 1}, damage};
}

bool GetUnitInfos(const Upgrades& upgrades, bool remote, std::vector<UnitInfo>& buffer) {
    bool any = false;
    for (int index = 0; index < std::ssize(upgrades.Units); ++index) {
        // Level 0 has no step built, so its Upgrade would be -1.
        if (upgrades.Units[index].Level == 0)
            continue;
        buffer.push_back(GetUnitInfo(upgrades, index, remote));
        any = true;
    }
    return any;
}

} // namespace UnitInfoExtensions
