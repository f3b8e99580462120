/*
 * Opens the found-toolbox window with a given toolbox and checks the supplies of the cache by
 * their sum alone, whatever their kinds.
 */
#include "data/Library.h"
#include "data/profile/BuildingEventCache.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "engine/base/Enum.h"
#include "events/buildingevent/toolbox/ToolboxControllers.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

// The building event.

SCENARIO_COMMAND("open-toolbox-found TYPE [AMOUNT]") {
    const auto type = ParseEnum<ToolboxType>(line.Text(0));
    if (!type || *type == ToolboxType::None)
        Fail("there is no such toolbox");
    // The amount may be left out and is then 1.
    const int amount = line.Count() > 1 ? static_cast<int>(line.Integer(1)) : 1;
    scenario.Get<UiOrchestrator>().Open<ToolboxFoundController>(ToolboxData{.Type = *type, .Amount = amount});
}

SCENARIO_COMMAND("expect-supply-total AMOUNT") {
    // A missing cache counts as an empty one, so a total of 0 is met by either. The list in `held`
    // serves the failure text only.
    const auto supplies = scenario.Get<Library>().Get<SupplyCache>();
    int total = 0;
    std::string held;
    if (supplies)
        for (const SimpleSupply& supply : supplies->Supplies) {
            total += supply.Amount;
            held += " " + supply.ToString();
        }
    if (total != line.Integer(0))
        Fail("the shed holds {} in all:{}", total, held.empty() ? " nothing" : held);
}
