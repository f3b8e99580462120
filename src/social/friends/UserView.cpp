/*
 * Writes the player's name into the optional label.
 */
#include "social/friends/UserView.h"

#include "social/friends/UserData.h"

REGISTER_COMPONENT(UserView);

void UserView::Render() {
    if (!State->User || !_name)
        return;
    // Tags go off first, so markup in a name shows as plain text.
    _name->SetTagsEnabled(false);
    _name->SetText(State->User->GetName() + (State->IsRaid ? "'s" : ""));
}
