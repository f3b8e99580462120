/*
 * Runs a popup that shows the current level next to a play button. Each opening reads the level
 * again, and a press on play opens the level controller and then dismisses the popup.
 */
#include "game/altbuilding/tasks/BuildTokenInfoController.h"

#include "engine/base/Format.h"
#include "game/match/PairtileViewService.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class PairtileLevelController;

REGISTER_SERVICE(BuildTokenInfoController);
REGISTER_WINDOW_KIND(BuildTokenInfo, {.PopupRank = 138});
REGISTER_COMPONENT(BuildTokenInfoWindow);

void BuildTokenInfoController::OnWindowBound() {
    On("CLOSE", &BuildTokenInfoController::Dismiss);
    On(EventPlay, &BuildTokenInfoController::OnPlayPressed);
}

void BuildTokenInfoController::OnOpen() {
    SetState({.PlayButtonData{EventPlay}, .LevelData{Format("Level:{}", _levels->GetCurrentLevel())}});
}

void BuildTokenInfoController::OnPlayPressed() {
    // A press that comes while interaction is locked is dropped, and the popup stays open for
    // another try.
    if (_mutex->IsLocked())
        return;
    _orchestrator->Open<PairtileLevelController>();
    Dismiss();
}

void BuildTokenInfoWindow::SetState(const ViewData& state) {
    _play->SetState(state.PlayButtonData);
    _level->SetState(state.LevelData);
}
