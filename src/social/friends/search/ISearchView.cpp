/*
 * Pushes search state into widgets: one view draws the player found, the other hands each part of
 * the shared search data to its own widget.
 */
#include "social/friends/search/ISearchView.h"

#include "data/records/UserData.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(SearchPlayerView);
REGISTER_COMPONENT(SearchPanelView);

void SearchPlayerView::Render() {
    if (_frame && State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    // Until a search has found somebody there is no user, and the label keeps its text.
    if (!State->User)
        return;
    _name->SetTagsEnabled(false);
    _name->SetText(State->User->GetName());
}

void SearchPanelView::SetState(const ISearchView& state) {
    if (_closeSearch)
        _closeSearch->SetState(state.CloseSearchData);
    // The dimmer takes the close button's data, so a press on either raises the same event.
    if (_overlay)
        _overlay->SetState(state.CloseSearchData);
    if (_overlayRoot)
        _overlayRoot->SetActive(!state.SearchPanelData.Disabled);
    _panel->SetState(state.SearchPanelData);
    _invalidCode->SetState(state.SearchInvalidCodeData);
    _ownCode->SetState(state.SearchOwnCodeData);
    _input->SetState(state.SearchInputData);
    _find->SetState(state.SearchFindButtonData);
    _friendInfo->SetState(state.SearchFriendInfoData);
    _searching->SetState(state.SearchSearchingData);
    _activeButton->SetState(state.ActiveButtonData);
    _inactiveButton->SetState(state.InactiveButtonData);
}
