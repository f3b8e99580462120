#include "social/friends/invites/ThanksForInviteController.h"

REGISTER_SERVICE(ThanksForInviteController);
REGISTER_COMPONENT(ThanksForInviteWindow);
