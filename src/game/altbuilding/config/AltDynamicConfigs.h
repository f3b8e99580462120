#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/currency/PlayerCurrency.h"

#include <vector>

class JsonMapper;

struct AltTaskCostConfig {
    int ID = 0;
    PlayerCurrency Cost;
    int Tickets = 0;

    void Map(JsonMapper& m);
};

/// The building's blocks of the dynamic settings.
namespace DynamicConfigKeys {
/// Each task's cost is in build tokens; a row that names another currency costs one.
inline constexpr DynamicConfigKey<std::vector<AltTaskCostConfig>> AltTaskCosts{"AltTaskCosts"};
inline constexpr DynamicConfigKey<int> AltBonusBarSpins{"AltBonusBarSpins"};
/// In percent, on top of the cost.
inline constexpr DynamicConfigKey<int> MultipleTaskCost{"MultipleTaskCost"};
inline constexpr DynamicConfigKey<bool> DisableStory{"DisableStory"};
} // namespace DynamicConfigKeys
