#include "data/profile/Upgrades.h"

#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>
#include <utility>

int64_t UnitState::GetIncomeAndReset() {
    LastUpdated = DateTime::MinValue();
    return std::exchange(Income, 0);
}

std::string UnitState::ToString() const {
    return Format("[{},{},{}]", Level, Damaged ? "True" : "False", Income);
}

void UnitState::Map(JsonMapper& m) {
    m("Level", Level);
    m("Damaged", Damaged);
    m("Income", Income);
    m("LastUpdated", LastUpdated);
}

bool Upgrades::AnyDamaged() const {
    return std::ranges::any_of(Units, &UnitState::Damaged);
}

std::string Upgrades::ToString() const {
    std::string units;
    for (const UnitState& unit : Units)
        units += (units.empty() ? "" : ",") + unit.ToString();
    return Format("Level: {}, Units: [{}]", VillageLevel, units);
}

void Upgrades::Map(JsonMapper& m) {
    m("VillageLevel", VillageLevel);
    m("ShowLastLevelPopup", ShowLastLevelPopup);
    m("Units", Units);
    m("LevelsBoughtAhead", LevelsBoughtAhead);
}
