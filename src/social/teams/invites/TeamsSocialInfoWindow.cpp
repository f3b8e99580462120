/*
 * Pushes one view data into the widgets of the invitation popup, text by text and area by area, so
 * what the popup shows follows from the last state passed in.
 */
#include "social/teams/invites/TeamsSocialInfoWindow.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(TeamsSocialInfoWindow);

void TeamsSocialInfoWindow::SetState(const ViewData& state) {
    // Both portrait pointers are null by default, and a null one is skipped: that portrait keeps
    // what an earlier state gave it.
    if (state.SocialInfoFrameViewData)
        _userView->SetState(state.SocialInfoFrameViewData);
    _teamBadge->SetState(state.TeamBadge);
    // The sentences name players and teams in their own words: no markup.
    _inviteText->SetTagsEnabled(false);
    _inviteText->SetText(state.InviteText);
    _joinedText->SetTagsEnabled(false);
    _joinedText->SetText(state.JoinedText);
    _acceptButton->SetState(state.AcceptButtonData);
    _rejectButton->SetState(state.RejectButtonData);
    _okButton->SetState(state.OkButtonData);
    _inviteArea->SetState(state.InviteAreaView);
    _congratsArea->SetState(state.CongratsAreaView);
    _inviteTitle->SetText(state.InviteTitle);
    _acceptTitle->SetText(state.AcceptTitle);
    if (state.AcceptSocialInfoFrameViewData)
        _acceptUser->SetState(state.AcceptSocialInfoFrameViewData);
    _acceptLoader->SetState(state.Loader);
}
