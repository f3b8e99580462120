/*
 * Hands the desktop ad mediation a named outcome through `SetNext`, after failing the scenario on
 * a name that does not parse.
 */
#include "engine/base/Enum.h"
#include "platform/ads/DesktopAdsMediation.h"
#include "tests/support/Scenario.h"

SCENARIO_COMMAND("ads-next OUTCOME") {
    const auto outcome = ParseEnum<DesktopAdOutcome>(line.Text(0));
    if (!outcome)
        Fail("no such outcome: Watched, RewardAfterHidden, NoFill, LoadError or DisplayFailure");
    scenario.Get<DesktopAdsMediation>().SetNext(*outcome);
}
