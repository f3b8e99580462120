/*
 * Hands each part of the board's view data to the child widget that draws it. SetState keeps
 * nothing between calls and pushes all parts each time, so a caller must pass a complete state,
 * not just the fields that changed.
 */
#include "game/collectibles/puzzle/CollectiblePuzzleWindow.h"

#include "engine/ui/Label.h"
#include "game/collectibles/puzzle/CollectiblePuzzleController.h"

REGISTER_COMPONENT(CollectiblePuzzleWindow);

void CollectiblePuzzleWindow::SetState(const ViewData& state) {
    // Only the optional children are tested; the rest are used directly and must exist in the
    // layout.
    if (_info)
        _info->SetState(state.InfoButtonData);
    _like->SetState(state.LikeButtonData);
    _share->SetState(state.ShareButtonData);
    _previous->SetState(state.PreviousButtonData);
    _next->SetState(state.NextArrowButtonData);
    if (_getMore)
        _getMore->SetState(state.GetMorePuzzlesButtonData);
    _title->SetText(state.Title);
    _award->SetState(state.AwardData);
    _subInfo->SetText(state.SubInfo);
    _tiles->SetState(state.PuzzleItemDatas);
    _visual->SetState(state.PuzzleVisualData);
    _gift->SetState(state.PuzzleGiftViewData);
    _swipe->SetState(state.SwipeViewData);
    _comingSoon->SetState(state.ComingSoonData);
    // Both golden labels depend on the button: in a layout without GetGolden they are not updated,
    // even if present.
    if (_golden) {
        _golden->SetState(state.GetGoldenPieces);
        if (_goldenText)
            _goldenText->SetText(state.GetGoldenPiecesText);
        if (_goldenCount)
            _goldenCount->SetText(state.NumGoldenPiecesText);
    }
    // Popups are pushed while hidden too, since it is the Disabled flag in their data that closes
    // them.
    _sendPopup->SetState(state.SendPiecePopupData);
    _goldenPopup->SetState(state.GoldenAskPopupData);
    _outOfGoldenPopup->SetState(state.OutOfGoldenPiecesPopupData);
    _rewardPopup->SetState(state.RewardPopupData);
    _awardPanel->SetState(state.AwardPanelEmpty);
    _completedPanel->SetState(state.CompletedPanelEmpty);
}
