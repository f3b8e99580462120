/*
 * Ends a level on screen in separate stages: `AnimateWin` shows the win panel, `GoToNextLevel`
 * finalizes the board and lets the panel disappear, and `CloseGame` shuts the board and its
 * window. The panel's contents are gathered from the level and task services before it opens.
 */
#include "game/match/commands/MatchBoardTransitionCommands.h"

#include "engine/base/Log.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/board/Pairtile.h"
#include "game/match/board/UiRoot.h"
#include "game/match/panels/PairtileWin.h"
#include "game/match/signals/RuleSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

// Only names the window to close, so its full definition is not needed here.
class PairtileController;

REGISTER_SERVICE(MatchBoardTransitionCommands);

Async<> MatchBoardTransitionCommands::AnimateWin(const StageCompleteSignal& signal) {
    const auto target = _pairtileViewService->GetLevelTargetData(signal.Level);
    // For level 12 the title reads "Level 12 complete!". A level without target data shows an item
    // reward of 0.
    PairtileWin::Data data{.HomeOnly = true,
                           .CoinReward = _pairtileViewService->GetLevelCoinReward(signal.Level),
                           .LevelTitle = Format("Level {} complete!", signal.Level),
                           .ItemReward = target ? target->Target : 0};
    // Without a current task, the name and icon keep their default values.
    if (const auto task = _taskService->TryGetCurrentTaskConfig()) {
        data.TaskName = Localize(task->Name);
        data.IconData = task->Icon;
    }
    Log::Info("AnimateWin");
    return _uiRoot->Board().PairtileWin->LevelComplete(std::move(data));
}

Async<> MatchBoardTransitionCommands::GoToNextLevel() {
    _uiRoot->Board().Finalize();
    return _uiRoot->Board().PairtileWin->DisappearTask();
}

Async<> MatchBoardTransitionCommands::CloseGame() {
    // The wait keeps the window open until the board has finished closing.
    co_await _uiRoot->Board().Close();
    _orchestrator->Close<PairtileController>();
}
