/*
 * Spreads one MyTeamViewData over the section's child views on a render, with the no-team object
 * active just when HasTeam is false.
 */
#include "social/teams/section/MyTeamView.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(MyTeamView);

void MyTeamView::Render() {
    _teamEntryEntryGroup->SetState(State->MyTeamEntryData);
    // TODO(teams): BadgeData goes to the TeamBadgeView
    _teamName->SetText(State->TeamName);
    _memberCount->SetText(State->MemberCount);
    _infoButton->SetState(State->InfoButtonData);
    _onlineCount->SetState(State->OnlineData);
    _noTeam->SetActive(!State->HasTeam);
}
