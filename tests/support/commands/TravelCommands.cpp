/*
 * Waits until the tiered travel event's state has COUNT completed tiers, then counts them again to
 * hold the scenario to exactly that number.
 */
#include "engine/base/Format.h"
#include "events/travel/TieredTravelEventController.h"
#include "tests/support/Scenario.h"

#include <algorithm>

// The tiered travel window.

namespace {

int TiersReached(Scenario& scenario) {
    const auto& tiers = scenario.Get<TieredTravelEventController>().State().EventData.Tiers;
    return static_cast<int>(std::ranges::count_if(tiers, [](const auto& tier) { return tier && tier->Completed; }));
}

} // namespace

SCENARIO_COMMAND("wait-tiers-reached COUNT [SECONDS]") {
    const int count = static_cast<int>(line.Integer(0));
    scenario.Await([&] { return TiersReached(scenario) >= count; }, Format("{} tiers reached", count),
                   line.Decimal(1, Scenario::DefaultTimeout));
    // The wait also ends above COUNT: a jump from 1 to 3 satisfies a wait for 2 and fails here.
    if (const int reached = TiersReached(scenario); reached != count)
        Fail("the bar ticked off {} tiers at once", reached);
}
