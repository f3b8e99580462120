/*
 * Hands each part of the window's state to the child view that displays it. The parts held by
 * pointer are the very objects that the controller keeps, so it can change them later without
 * passing the whole state again.
 */
#include "game/match/window/PairtileWindow.h"

#include "game/match/window/PairtileController.h"
#include "game/match/window/PairtileView.h"

REGISTER_COMPONENT(PairtileView);
REGISTER_COMPONENT(PairtileWindow);

// Each part is wired by hand. A new one needs a field in the view data, a child in the window and
// a line here; without the line, the child gets nothing from this window.
void PairtileWindow::SetState(const ViewData& state) {
    _superUndo->SetState(state.SuperUndo);
    _undo->SetState(state.Undo);
    _wildCard->SetState(state.WildCardButton);
    _magnifier->SetState(state.MagnifierData);
    _wildSelectView->SetState(state.WildSelect);
    _extraGridView->SetState(state.ExtraGridView);
    _gridClickView->SetState(state.GridClickData);
    _recipeView->SetState(state.RecipeData);
    _coinCounter->SetState(state.CoinCounter);
    _outOfSpaceTutorial->SetState(state.OutOfSpaceTutorialData);
    _debugGridView->SetState(state.DebugGridData);

    // The panels come from the level tutorials, which share them with the controller's state by
    // pointer.
    const LevelTutorialPanels& panels = state.Tutorials;
    _matchTutorialView->SetState(panels.MatchTutorialData);
    _limitedSpaceWarningView->SetState(panels.LimitedSpaceWarningData);
    _bombTutorialView->SetState(panels.BombTutorialData);
    _magnetTutorialView->SetState(panels.MagnetTutorialData);
    _hiddenObjectTutorialView->SetState(panels.HiddenObjectTutorialData);
    _curtainsTutorialView->SetState(panels.CurtainsTutorialData);
    _frameTutorialView->SetState(panels.FrameTutorialData);
    _carpetTutorialView->SetState(panels.CarpetTutorialViewData);
    _blindsTutorialView->SetState(panels.BlindsTutorialViewData);
    _birdTutorialView->SetState(panels.BirdTutorialViewData);
}
