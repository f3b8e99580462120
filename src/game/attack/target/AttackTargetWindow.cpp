/*
 * Fills the attack target window from its view data. The window's SetState splits that data among
 * the card, the list, the two tabs and the invite view, and the views below it write their own
 * labels. Frames and the row's loader are passed on in OnSettingState, apart from the texts, which
 * Render writes.
 */
#include "game/attack/target/AttackTargetWindow.h"

#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(AttackNextView);
REGISTER_COMPONENT(AttackTargetSimpleView);
REGISTER_COMPONENT(AttackTargetSimpleGroupView);
REGISTER_COMPONENT(AttackTargetListView);
REGISTER_COMPONENT(AttackTargetWindow);

void AttackNextView::OnSettingState(const ViewData&, const ViewData& newState) {
    // A null frame state leaves the picture as it was.
    if (newState.UserFrameData)
        _frame->SetState(newState.UserFrameData);
}

void AttackNextView::Render() {
    if (!State.User || State.User->UserId() == _shownUser)
        return;
    _name->SetText(State.User->GetName());
    _shownUser = State.User->UserId();
    _level->SetText(Format("{}", State.PlayerLevel));
}

void AttackTargetSimpleView::OnSettingState(const ViewData&, const ViewData& newState) {
    if (newState.UserFrameData)
        _frame->SetState(newState.UserFrameData);
    if (newState.LoaderView)
        _loader->SetState(newState.LoaderView);
}

void AttackTargetSimpleView::Render() {
    // Every state is drawn: a row that is reused for another player, or whose player has no id, shows it at once.
    _name->SetText(State.UserData ? State.UserData->GetName() : "");
    _level->SetText(Format("{}", State.PlayerLevel));
}

void AttackTargetListView::Render() {
    // With no targets the rows' object is switched off, but the placeholder does not appear by
    // that alone: it follows its own state, which whoever builds the list data must set.
    _rows->Object().SetActive(!State.Targets.empty());
    _rows->SetState(State.Targets);
    _revengeEmpty->SetState(State.RevengeEmptyState);
}

void AttackTargetWindow::SetState(const ViewData& state) {
    _list->SetState(state.AttackListData);
    _next->SetState(state.AttackNextData);
    _friendsTab->SetState(state.FriendsTabData);
    _revengeTab->SetState(state.RevengeTabData);
    _invite->SetState(state.InviteData);
}
