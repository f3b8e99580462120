/*
 * Puts the spinner's views and data into chosen states, so that scenarios need not depend on
 * chance. Some commands write counts into the loaded profile, some find a view by name and hand it
 * a ready state, and spinner-next-spin gives the dealer a fixed result. wait-reels and
 * expect-reels ask SpinnerController for the reel state, and not the view that spin-reels fills.
 */
#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "engine/base/Parse.h"
#include "events/panels/SpinnerGridRewardEntry.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/controller/SpinnerController.h"
#include "game/spinner/reels/ReelSpinView.h"
#include "game/spinner/reels/SpinnerVisuals.h"
#include "game/spinner/tokenwheel/TokenRewardWindows.h"
#include "game/spinner/views/SpinnerSideViews.h"
#include "game/spinner/wheels/WheelViews.h"
#include "tests/support/Scenario.h"
#include "ui/localization/Localization.h"

SCENARIO_COMMAND("set-token-wheel-spins COUNT") {
    const auto profile = scenario.Get<ProfileDataService>().GetProfileData();
    if (!profile || !profile->GameStats)
        Fail("no profile is loaded");
    profile->GameStats->TotalTokenWheelSpins = line.Integer(0);
}

SCENARIO_COMMAND("spin-reels TARGET SYMBOL SYMBOL SYMBOL [ANIMATION]") {
    auto& reels = scenario.Find<ReelSpinView>(line.Text(0));
    // ANIMATION is word 4, so it is present from five words on; without it the type is 0.
    SpinData spin{.AnimationType = line.Count() > 4 ? static_cast<int>(line.Integer(4)) : 0};
    // Word 0 is the target, so the three symbols are words 1 to 3, and the reels get them in that
    // order.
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

SCENARIO_COMMAND("fill-spinner-views") {
    const auto reward = [](CurrencyType type, const char* amount) {
        return EventPanelCustomRewardViewData{.Type = type, .Amount = amount};
    };
    scenario.Find<SpinningWinView>("Bet").SetState({3});
    scenario.Find<SpinTokenBadgeView>("Tokens").SetState({{"SPIN_TOKEN_BADGE"}, 12});
    scenario.Find<SpinnerRewardView>("Reward").SetState({.Reward = "Raid!"});
    scenario.Find<SpinnerCompanionView>("Companion")
        .SetState({.HintActive = true,
                   .HintText = Localize("CompanionHint"),
                   .Activated = true,
                   .SpinIndex = 1,
                   .Multiplier = 150});
    // The scene must hold both views under Energy, as they are found by type below it and not by a
    // name of their own.
    SceneObject& energy = scenario.Find("Energy");
    energy.GetComponentInChildren<SpinnerEnergyView>()->SetState({.Spins = 3, .MaxSpins = 5});
    energy.GetComponentInChildren<TimeTillNextEnergyView>()->SetState({.TimeTill = "04:59"});
    scenario.Find<SpinnerFacebookView>("Friend").SetState({.Username = "Posy", .User = "posy", .Coins = 12500});
    // Three steps, 290 apart at 160, 450 and 740, hold one, two and three rewards. Only the first
    // is marked as reached, so the group shows steps in both states.
    scenario.Find<SpinnerGridRewardGroup>("Grid").SetState({
        {.Index = 0,
         .Data{{reward(CurrencyType::Coins, "500")}, 1},
         .Position = 160,
         .Reached = true,
         .HasRewards = true},
        {.Index = 1,
         .Data{{reward(CurrencyType::Coins, "1k"), reward(CurrencyType::Energy, "2")}, 2},
         .Position = 450,
         .HasRewards = true},
        {.Index = 2,
         .Data{{reward(CurrencyType::HardCurrency, "5"), reward(CurrencyType::SpinToken, "1"),
                reward(CurrencyType::Undo, "1")},
               3},
         .Position = 740,
         .HasRewards = true},
    });
    scenario.Frames();
}

SCENARIO_COMMAND("set-total-spins COUNT") {
    const auto profile = scenario.Get<ProfileDataService>().GetProfileData();
    if (!profile || !profile->GameStats)
        Fail("no profile is loaded");
    profile->GameStats->TotalSpins = static_cast<int>(line.Integer(0));
}

SCENARIO_COMMAND("turn-prize-wheel TARGET ANGLE [golden]") {
    auto& wheel = scenario.Find<WheelVisualView>(line.Text(0));
    std::vector<WheelSectorViewData> sectors;
    for (const char* prize : {"100", "x2", "250", "x3", "500", "x5", "1k", "x10"})
        sectors.push_back({prize});
    // The sectors belong to a group below the wheel's own object and have a state apart from the
    // wheel's angle, so both are set before frames run.
    wheel.Object().GetComponentInChildren<WheelSectorGroup>()->SetState(sectors);
    const bool golden = line.Count() > 2 && line.Text(2) == "golden";
    wheel.SetState({static_cast<float>(line.Decimal(1)), WheelSpinState::Ready, golden});
    scenario.Frames();
}

SCENARIO_COMMAND("spinner-next-spin SYMBOL SYMBOL SYMBOL [once]") {
    SpinData spin;
    for (size_t i = 0; i < 3; ++i) {
        const auto symbol = ParseEnum<SpinResultType>(line.Text(i));
        if (!symbol)
            Fail("there is no such symbol");
        spin.Reels.push_back(*symbol);
    }
    // The word is checked because the call below looks only at the count, where any fourth word
    // would act as once.
    if (line.Count() > 3 && line.Text(3) != "once")
        Fail("the fourth word can only be once");
    // The flag is true for three words and false when once follows them.
    scenario.Get<SlotSpinResultDealer>().SetTest(spin, line.Count() <= 3);
}

namespace {

ReelSpinState ReelStateNamed(const std::string& name) {
    const auto state = ParseEnum<ReelSpinState>(name);
    if (!state)
        Fail("{} is no state of the reels", name);
    return *state;
}

ReelSpinState MachineReels(Scenario& scenario) {
    return scenario.Get<SpinnerController>().State().ReelSpinData.ReelState;
}

} // namespace

SCENARIO_COMMAND("wait-reels STATE [SECONDS]") {
    // Read before the wait starts, so a misspelt state fails at once and does not use up the
    // timeout.
    const ReelSpinState wanted = ReelStateNamed(line.Text(0));
    scenario.Await([&] { return MachineReels(scenario) == wanted; },
                   Format("the slot machine's reels stay {}", ToString(MachineReels(scenario))),
                   line.Decimal(1, Scenario::DefaultTimeout));
}

SCENARIO_COMMAND("expect-reels STATE") {
    if (const ReelSpinState state = MachineReels(scenario); state != ReelStateNamed(line.Text(0)))
        Fail("the slot machine's reels are {}", ToString(state));
}
