#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"

class AltTaskService;
class PairtileViewService;
class UiOrchestrator;
class UiRoot;
struct StageCompleteSignal;

/// The ways in which a level ends on screen.
class MatchBoardTransitionCommands : public Owner {
public:
    Async<> AnimateWin(const StageCompleteSignal& signal);
    Async<> GoToNextLevel();
    /// Closes the board, and then the level's window.
    Async<> CloseGame();

private:
    Inject<UiRoot> _uiRoot;
    Inject<PairtileViewService> _pairtileViewService;
    Inject<AltTaskService> _taskService;
    Inject<UiOrchestrator> _orchestrator;
};
