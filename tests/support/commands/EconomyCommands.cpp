/*
 * Opens the mystery box window with the currencies and amounts of the line as its rewards, then
 * lets half a second pass.
 */
#include "shell/popups/EconomyInfoPopups.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

SCENARIO_COMMAND("open-mystery-box CURRENCY AMOUNT ...") {
    MysteryBoxClaimController::MysteryBoxClaimData box;
    // Each step reads a currency and its amount: four words give two rewards.
    for (size_t i = 0; i + 1 < line.Count(); i += 2) {
        const auto type = ParseEnum<CurrencyType>(line.Text(i));
        if (!type)
            Fail("there is no such currency");
        box.Rewards.push_back({*type, line.Integer(i + 1)});
    }
    scenario.Get<UiOrchestrator>().Open<MysteryBoxClaimController>(box);
    scenario.Seconds(0.5f);
}
