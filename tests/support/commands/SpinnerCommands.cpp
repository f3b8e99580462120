#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "tests/support/Scenario.h"

SCENARIO_COMMAND("set-token-wheel-spins COUNT") {
    const auto profile = scenario.Get<ProfileDataService>().GetProfileData();
    if (!profile || !profile->GameStats)
        Fail("no profile is loaded");
    profile->GameStats->TotalTokenWheelSpins = line.Integer(0);
}
