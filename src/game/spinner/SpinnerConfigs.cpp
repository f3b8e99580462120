/*
 * Maps the spinner's config structs to JSON fields and registers their keys, along with a figure
 * that sums up the spinner values.
 */
#include "game/spinner/SpinnerConfigs.h"

#include "core/Saturating.h"
#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(SpinnerDataValue, Chapter, LC1, LC2, LC3, SC1, SC2, SC3)
JSON_FIELDS(OutOfSpinsSelectConfig, Select)
JSON_FIELDS(BetSizeConfig, BetAutoSelectConfig, OutOfSpinsBetSize, OutOfSpinsSelect)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::SpinnerValues);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::BetSizeConfig);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::MaxBatchPaid);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::MaxBatchFree);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::OffensiveSpinsEnabled);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableSpinBetChange);
REGISTER_DYNAMIC_CONFIG_FIGURE("SpinnerValuesTotal", [](const DynamicConfig& config) {
    // The 128-bit total leaves ample room for adding up int-sized row sums; it is narrowed once,
    // after the last row.
    __int128 total = 0;
    for (const SpinnerDataValue& row : config.Get(DynamicConfigKeys::SpinnerValues))
        total += static_cast<int>(int64_t{row.LC1} + row.LC2 + row.LC3 + row.SC1 + row.SC2 + row.SC3);
    return Saturating::Narrow<int64_t>(total);
});
