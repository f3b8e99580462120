#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "game/spinner/reels/ReelSpinView.h"
#include "game/spinner/reels/SpinnerVisuals.h"
#include "tests/support/Scenario.h"

SCENARIO_COMMAND("set-token-wheel-spins COUNT") {
    const auto profile = scenario.Get<ProfileDataService>().GetProfileData();
    if (!profile || !profile->GameStats)
        Fail("no profile is loaded");
    profile->GameStats->TotalTokenWheelSpins = line.Integer(0);
}

SCENARIO_COMMAND("spin-reels TARGET SYMBOL SYMBOL SYMBOL [ANIMATION]") {
    auto& reels = scenario.Find<ReelSpinView>(line.Text(0));
    SpinData spin{.AnimationType = line.Count() > 4 ? static_cast<int>(line.Integer(4)) : 0};
    for (size_t i = 1; i < 4; ++i) {
        const auto symbol = ParseEnum<SpinResultType>(line.Text(i));
        if (!symbol)
            Fail("there is no such symbol");
        spin.Reels.push_back(*symbol);
    }
    reels.SetState({ReelSpinState::Ready, spin, false, 1});
    scenario.Frames();
}

SCENARIO_COMMAND("show-spinner-visuals TARGET LEVEL") {
    scenario.Find<SpinnerVisualHolder>(line.Text(0))
        .SetState(SpinnerVisualHolderViewData(static_cast<int>(line.Integer(1))));
    scenario.Frames();
}
