/*
 * Reads the attack and raid values from the dynamic settings, registers their keys, and adds one
 * figure that sums the value rows. A chapter lookup falls back to the last row, so row order
 * matters.
 */
#include "game/attack/AttackConfigs.h"

#include "core/Saturating.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

#include <algorithm>

JSON_FIELDS(AttackRaidValue, Chapter, AttackVictory, AttackShielded, RaidMax, RaidMin)

std::optional<AttackRaidValue> GetAttackRaidConfig(const Library& library, int chapterId) {
    const auto config = library.Get<DynamicConfig>();
    // The check for empty rows also guards the fallback below, as an empty vector has no last
    // element.
    if (!config || config->Get(DynamicConfigKeys::AttackRaidValues).empty())
        return std::nullopt;
    const auto& rows = config->Get(DynamicConfigKeys::AttackRaidValues);
    const auto row = std::ranges::find(rows, chapterId, &AttackRaidValue::Chapter);
    return row != rows.end() ? *row : rows.back();
}

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::AttackRaidValues);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::LargeVictimCoef);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DoubleAttackCoef);
REGISTER_DYNAMIC_CONFIG_FIGURE("AttackRaidValuesTotal", [](const DynamicConfig& config) {
    // The sum runs in 128 bits so that large rows cannot overflow it before it is narrowed.
    __int128 total = 0;
    for (const AttackRaidValue& row : config.Get(DynamicConfigKeys::AttackRaidValues))
        total += __int128{row.RaidMax} + row.AttackShielded + row.AttackVictory + row.RaidMin;
    return Saturating::Narrow<int64_t>(total);
});
