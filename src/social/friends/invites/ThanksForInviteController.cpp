/*
 * Registers the thanks popup's service, window kind and component; its behaviour is in the header.
 */
#include "social/friends/invites/ThanksForInviteController.h"

#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ThanksForInviteController);
REGISTER_WINDOW_KIND(ThanksForInvite, {.PopupRank = 17});
REGISTER_COMPONENT(ThanksForInviteWindow);
