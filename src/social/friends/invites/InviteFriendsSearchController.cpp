/*
 * Reduces the invite window to its code popup, which opens with it.
 */
#include "social/friends/invites/InviteFriendsSearchController.h"

#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(InviteFriendsSearchController);
REGISTER_WINDOW_KIND(InviteFriendsSearch, {.PopupRank = 136});

void InviteFriendsSearchController::OnWindowBound() {
    On("CLOSE", &InviteFriendsSearchController::Dismiss);
    BindCodeEvents();
    // Closing the popup closes the window here, not just the popup.
    On(EventCloseCodeInvite, &InviteFriendsSearchController::Dismiss);
}

void InviteFriendsSearchController::OnOpen() {
    // Must precede FillCode, which reads it.
    _opener.OpenCodeInvite = true;
    FillCode(nullptr);
}
