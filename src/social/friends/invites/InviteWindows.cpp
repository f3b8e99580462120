/*
 * Passes the view data of the invite controllers on to the widgets of the three invite windows.
 * Each window hands its whole state to InviteCodeViews as well, since every state is or derives
 * from InviteCodeViewData, so the code popup is filled in one place.
 */
#include "social/friends/invites/InviteWindows.h"

#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/ui/Label.h"
#include "social/friends/invites/InviteFriendsController.h"
#include "social/friends/invites/InviteFriendsSearchController.h"
#include "social/friends/invites/SuperInviteFriendsController.h"

REGISTER_COMPONENT(InviteRewardView);
REGISTER_COMPONENT(InviteRewardGroupView);
REGISTER_COMPONENT(InviteCodeViews);
REGISTER_COMPONENT(InviteFriendsWindow);
REGISTER_COMPONENT(SuperInviteFriendsWindow);
REGISTER_COMPONENT(InviteFriendsSearchWindow);

void InviteRewardView::Configure(const Markup& markup) {
    markup.Read("current", _current);
}

void InviteRewardView::Render() {
    // The items are set in both modes; the current reward stops after them and leaves the other
    // children as they are.
    _rewards->SetState(State->RewardData);
    if (_current)
        return;
    if (_stage)
        _stage->SetText(State->FriendRewardText);
    // Exactly one of the two is active: the normal entry or the end of the list.
    if (_entry)
        _entry->SetActive(!State->LastEntry);
    if (_last)
        _last->SetActive(State->LastEntry);
}

void InviteCodeViews::SetState(const InviteCodeViewData& state) {
    // The popup's children are filled even while it is hidden, so they are up to date when it
    // appears.
    Object().SetActive(!state.CodeViewData.Disabled);
    _code->SetState(state.InviteCodeData);
    _share->SetState(state.ShareCodeData);
    _close->SetState(state.CloseCodeInviteData);
    _search->SetState(state);
}

void InviteFriendsWindow::SetState(const ViewData& state) {
    // The reward list, the current reward and the Facebook and link buttons change only with this
    // flag. A new value for one of them has no effect on the window until a state with the flag
    // set arrives.
    if (state.UpdateRewards) {
        _rewards->SetState(state.InviteRewardData);
        // With three entries or fewer FocusTo is ignored.
        if (state.InviteRewardData.size() > 3)
            _rewards->SetOffset(state.FocusTo);
        _current->SetState(state.CurrentRewardData);
        _facebook->SetState(state.FacebookInviteData);
        _link->SetState(state.LinkInviteData);
    }
    _reachedEnd->SetState(state.ReachedEndData);
    _currentArea->SetState(state.CurrentRewardEmpty);
    _codeInvite->SetState(state.CodeInviteData);
    _userId->SetText(state.UserIdText);
    _codeViews->SetState(state);
}

void SuperInviteFriendsWindow::SetState(const ViewData& state) {
    _facebook->SetState(state.FacebookInviteData);
    _link->SetState(state.LinkInviteData);
    _rewards->SetState(state.RewardData);
    _userId->SetText(state.UserIdText);
    _codeInvite->SetState(state.CodeInviteData);
    _codeViews->SetState(state);
}

void InviteFriendsSearchWindow::SetState(const ViewData& state) {
    _codeViews->SetState(state);
}
