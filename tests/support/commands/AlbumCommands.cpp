/*
 * Drives the puzzle album from scenario lines by calling its services and controllers directly,
 * without tapping through the interface. Unlocking or giving pieces and opening a reward each let
 * some scenario time run before the next line. The panel command feeds made-up view data to
 * preview panels and does not touch the collection.
 */
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/CollectiblesService.h"
#include "game/collectibles/map/CollectibleMapController.h"
#include "game/collectibles/reward/CollectibleRewardController.h"
#include "social/friends/info/InfoPanelView.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiOrchestrator.h"

// The puzzle album's development actions, which the cheat window will reach.

SCENARIO_COMMAND("unlock-puzzle-pieces") {
    scenario.Get<CollectiblesService>().UnlockAllPuzzlePieces();
    scenario.Seconds(0.1f);
}

SCENARIO_COMMAND("override-puzzle-lock") {
    scenario.Get<CollectibleMapController>().OverrideLock();
}

SCENARIO_COMMAND("give-puzzle-piece MAP PIECE") {
    // MAP and PIECE are passed on in that order, so `give-puzzle-piece 3 7` calls `UpdateCache(3,
    // 7, 1)`.
    scenario.Get<CollectiblesService>().UpdateCache(static_cast<int>(line.Integer(0)),
                                                    static_cast<int>(line.Integer(1)), 1);
    scenario.Seconds(0.1f);
}

SCENARIO_COMMAND("open-puzzle-reward MAP") {
    const auto map = scenario.Get<CollectiblesDataService>().Map(static_cast<int>(line.Integer(0)));
    if (!map)
        Fail("no puzzle map {}", line.Integer(0));
    scenario.Get<UiOrchestrator>().Open<CollectibleRewardController>(map);
    scenario.Seconds(1);
}

/// Fills the panels of Blueprints/Windows/PieceInfoPanelPreview: every action open, two of them locked, and a golden
/// piece in use with none left.
SCENARIO_COMMAND("show-piece-panels") {
    const auto show = [&](std::string_view id, InfoPanelViewData state) {
        auto& view = scenario.Find<InfoPanelView>(id);
        // The state carries the place where the panel already stands, instead of a default
        // position.
        state.Position = view.Object().WorldPosition();
        view.SetState(std::make_shared<InfoPanelViewData>(std::move(state)));
    };
    show("Open", {.CanUseGoldenPiece = true, .CanUse = true, .CanShare = true, .CanRequest = true});
    show("Locked", {.CanUse = true});
    show("Golden", {.GoldenInUse = true});
    scenario.Frames();
}
