/*
 * Registers the building's dynamic settings and a figure that sums the task costs.
 */
#include "game/altbuilding/config/AltDynamicConfigs.h"

#include "core/Saturating.h"
#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(AltTaskCostConfig, ID, Cost, Tickets)

namespace {

// Replaces the whole cost, not just its type: a row of 500 coins becomes 1 build token, while 500
// build tokens stay as they are.
void InBuildTokens(std::vector<AltTaskCostConfig>& tasks) {
    for (AltTaskCostConfig& task : tasks) {
        if (task.Cost.Type != CurrencyType::BuildToken)
            task.Cost = PlayerCurrency::BuildToken(1);
    }
}

} // namespace

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::AltTaskCosts, &InBuildTokens);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::AltBonusBarSpins);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::MultipleTaskCost);
REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::DisableStory);
REGISTER_DYNAMIC_CONFIG_FIGURE("AltTasksCostSum", [](const DynamicConfig& config) {
    // Summed in 128 bits so that large counts cannot overflow on the way, and narrowed once at the
    // end. The MultipleTaskCost percentage is not included.
    __int128 total = 0;
    for (const AltTaskCostConfig& row : config.Get(DynamicConfigKeys::AltTaskCosts))
        total += row.Cost.Count;
    return Saturating::Narrow<int64_t>(total);
});
