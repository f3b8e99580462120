/*
 * Hands each part of a popup's view data to the child view that shows it, with no decisions made
 * on the way.
 */
#include "game/collectibles/popups/PuzzlePopupWindows.h"

REGISTER_COMPONENT(PuzzleClaimWindow);
REGISTER_COMPONENT(PuzzleEventWindow);
REGISTER_COMPONENT(PuzzleInfoWindow);

void PuzzleClaimWindow::SetState(const ViewData& state) {
    _simplePieceEntryGroup->SetState(state.ReceivedPiecesData);
    _giftFrom->SetState(state.GiftFrom);
    _animationView->SetState(state.AnimationData);
}

void PuzzleInfoWindow::SetState(const ViewData& state) {
    _infoView->SetState(state.InfoData);
    _previousButton->SetState(state.PreviousButtonData);
    _nextButton->SetState(state.NextButtonData);
}
