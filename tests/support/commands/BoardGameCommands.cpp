#include "core/time/ServerTime.h"
#include "engine/base/Parse.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/popups/BoardGamePopupArguments.h"
#include "game/boardgame/popups/BoardGamePopups.h"
#include "game/boardgame/scene/BoardSceneViewData.h"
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

// A chest on a tile of the open board, as its event would place it: it shows up, counts down and opens its bubble.
SCENARIO_COMMAND("board-chest TILE SECONDS BET CURRENCY AMOUNT ...") {
    const BoardPieces& tiles = scenario.Get<BoardGameEventService>().GetBoardPieces();
    const auto index = static_cast<size_t>(line.Integer(0));
    if (index >= tiles.size())
        Fail("the board has no such tile");
    auto bubble = std::make_shared<BoardChestInfoViewData>();
    bubble->BetValue = static_cast<int>(line.Integer(2));
    for (size_t i = 3; i + 1 < line.Count(); i += 2) {
        const auto type = ParseEnum<CurrencyType>(line.Text(i));
        if (!type)
            Fail("there is no such currency");
        bubble->Rewards.push_back({.Currency = {*type, line.Integer(i + 1)}});
    }
    BoardPieceViewData& tile = *tiles[index];
    tile.ItemId = 1;
    tile.ImageId = 1;
    tile.ItemType = BoardTileItemType::Chest;
    tile.ChestEndTime = ServerTime::Now().AddSeconds(static_cast<double>(line.Integer(1)));
    tile.ChestInfoView = std::move(bubble);
    tile.AnimationType = BoardPieceAnimation::Appear;
    tile.Dirtied.Invoke();
}
