/*
 * Switches the button between its two looks: the Facebook image with the log-in text, or the
 * messenger image, depending on MessengerActive in the state.
 */
#include "social/friends/invites/InviteFriendsButtonView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/views/KilnUiExtensions.h"

REGISTER_COMPONENT(InviteFriendsButtonView);

void InviteFriendsButtonView::Render() {
    KilnUiExtensions::TrySetPropActive(_facebook, !State.MessengerActive);
    KilnUiExtensions::TrySetPropActive(_logInText, !State.MessengerActive);
    KilnUiExtensions::TrySetPropActive(_messenger, State.MessengerActive);
}
