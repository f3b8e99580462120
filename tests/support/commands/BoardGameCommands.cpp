#include "engine/base/Parse.h"
#include "game/boardgame/popups/BoardGamePopupArguments.h"
#include "game/boardgame/popups/BoardGamePopups.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

// The board game's popups that a landing opens with what it won, opened here on what the line says.

SCENARIO_COMMAND("open-board-large-prize AMOUNT") {
    scenario.Get<UiOrchestrator>().Open<BoardLargePrizeController>(
        std::make_shared<BoardLargePrizeInfo>(BoardLargePrizeInfo{.PrizeAmount = line.Integer(0)}));
    scenario.Seconds(0.5f);
}

SCENARIO_COMMAND("open-board-chest CURRENCY AMOUNT ...") {
    auto chest = std::make_shared<BoardChestClaimData>();
    for (size_t i = 0; i + 1 < line.Count(); i += 2) {
        const auto type = ParseEnum<CurrencyType>(line.Text(i));
        if (!type)
            Fail("there is no such currency");
        chest->Rewards.push_back({*type, line.Integer(i + 1)});
    }
    scenario.Get<UiOrchestrator>().Open<BoardChestClaimController>(chest);
    scenario.Seconds(0.5f);
}

SCENARIO_COMMAND("open-board-reward LEVEL") {
    scenario.Get<UiOrchestrator>().Open<BoardGameRewardController>(
        BoardGameRewardParameters{.Level = static_cast<int>(line.Integer(0))});
    scenario.Seconds(0.5f);
}
