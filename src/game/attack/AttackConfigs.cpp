#include "game/attack/AttackConfigs.h"

#include "core/Saturating.h"
#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(AttackRaidValue, Chapter, AttackVictory, AttackShielded, RaidMax, RaidMin)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::AttackRaidValues);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::LargeVictimCoef);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DoubleAttackCoef);
REGISTER_DYNAMIC_CONFIG_FIGURE("AttackRaidValuesTotal", [](const DynamicConfig& config) {
    __int128 total = 0;
    for (const AttackRaidValue& row : config.Get(DynamicConfigKeys::AttackRaidValues))
        total += __int128{row.RaidMax} + row.AttackShielded + row.AttackVictory + row.RaidMin;
    return Saturating::Narrow<int64_t>(total);
});
