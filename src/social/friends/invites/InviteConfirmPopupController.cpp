/*
 * Runs the popup that confirms a friend request. Open keeps a copy of the click data, OnOpen turns
 * it into the window's state, and AddFriend passes its user to SocialService with the controller
 * as listener. The popup is dismissed at once, without waiting for the answer, which is merely
 * logged when it arrives.
 */
#include "social/friends/invites/InviteConfirmPopupController.h"

#include "engine/base/Log.h"
#include "social/friends/social/SocialService.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(InviteConfirmPopupController);
REGISTER_WINDOW_KIND(InviteConfirmPopup, {.SubPopup = true});
REGISTER_COMPONENT(InviteConfirmPopupFrame);
REGISTER_COMPONENT(InviteConfirmPopupWindow);

void InviteConfirmPopupWindow::SetState(const ViewData& state) {
    _frame->SetState(state.FrameData);
    _name->SetState(state.IdData);
    _confirm->SetState(state.ConfirmData);
}

void InviteConfirmPopupController::Open(const std::any& parameters) {
    if (const auto* click = std::any_cast<AddFriendClickEventData>(&parameters); click && click->UserData) {
        _click = *click;
        WiredController::Open(parameters);
        return;
    }
    // Drops the click of an earlier opening, so that OnOpen and AddFriend can't act on the wrong
    // player. The window is still opened and then dismissed at once.
    _click.reset();
    Log::Error("Invalid parameters: {}", parameters.has_value() ? parameters.type().name() : "none");
    WiredController::Open(parameters);
    Dismiss();
}

void InviteConfirmPopupController::OnWindowBound() {
    On("ADD_FRIEND", &InviteConfirmPopupController::AddFriend);
    On("CLOSE", &InviteConfirmPopupController::Dismiss);
}

void InviteConfirmPopupController::OnOpen() {
    if (!_click)
        return;
    // ConfirmData is left out on purpose of the initializer's defaults: it keeps "ADD_FRIEND", the
    // event that OnWindowBound listens for.
    SetState({.FrameData = {_click->Position}, .IdData = {_click->UserData->GetName()}});
}

void InviteConfirmPopupController::AddFriend() {
    if (_click)
        _social->AddFriend(_click->UserData, this);
    Dismiss();
}

void InviteConfirmPopupController::OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool) {
    Log::Info("Friend added: {}", user && !(*user == UserData::Empty) ? "True" : "False");
}
