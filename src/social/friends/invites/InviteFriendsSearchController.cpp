#include "social/friends/invites/InviteFriendsSearchController.h"

REGISTER_SERVICE(InviteFriendsSearchController);

void InviteFriendsSearchController::OnWindowBound() {
    On("CLOSE", &InviteFriendsSearchController::Dismiss);
    BindCodeEvents();
    On(EventCloseCodeInvite, &InviteFriendsSearchController::Dismiss);
}

void InviteFriendsSearchController::OnOpen() {
    _opener.OpenCodeInvite = true;
    FillCode(nullptr);
}
