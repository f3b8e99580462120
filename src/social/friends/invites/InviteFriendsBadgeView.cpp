/*
 * Shows the spin amount with a plus sign, so 25 reads "+25", and turns a click into the event
 * named in the state.
 */
#include "social/friends/invites/InviteFriendsBadgeView.h"

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(InviteFriendsBadgeView);

void InviteFriendsBadgeView::Render() {
    _amount->SetText(Format("+{}", State.SpinAmount));
}

void InviteFriendsBadgeView::OnCreated() {
    _button->Clicked.Add(this, [this] {
        // Checked at the time of the click, so a later state takes effect without subscribing
        // again.
        if (!State.ButtonData.Disabled)
            UIViewExtensions::Send(*this, State.ButtonData.EventId);
    });
}
