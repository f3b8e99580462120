/*
 * Copies one view data struct into the widgets of the team card, and makes the hidden object that
 * both loaders start from. The window keeps no state of its own: a call to SetState writes to all
 * its children, so the caller hands over a complete struct, not a change.
 */
#include "social/teams/myteam/MyTeamInfoWindow.h"

#include "engine/ui/Label.h"
#include "social/teams/myteam/MyTeamInfoController.h"

REGISTER_COMPONENT(MyTeamInfoWindow);

// Makes a new object on each call, so the two loaders of a fresh struct don't share one flag:
// showing the first leaves the second hidden.
std::shared_ptr<ObjectViewData> MyTeamInfoWindowViewData::Hidden() {
    auto hidden = std::make_shared<ObjectViewData>();
    hidden->Disabled = true;
    return hidden;
}

void MyTeamInfoWindow::SetState(const ViewData& state) {
    _teamBadge->SetState(state.TeamBadgeViewData);
    _teamName->SetText(state.TeamName);
    _teamDescription->SetText(state.TeamDescription);
    _teamMemberCount->SetText(state.TeamMemberCount);
    _teamTickets->SetText(std::to_string(state.TeamTickets));
    _teamDonations->SetText(std::to_string(state.TeamDonations));
    _teamRequirement->SetText(std::to_string(state.TeamRequirement));
    _teamType->SetText(state.TeamType);
    _leaveButton->SetState(state.LeaveButtonData);
    _editButton->SetState(state.EditButtonData);
    _closeEditButton->SetState(state.CloseEditButtonData);
    _leaveButtonText->SetText(state.LeaveButtonText);
    _leaveButtonLoader->SetState(state.LeaveButtonLoader);
    // The one optional child; a layout without it leaves it empty, so it is tested before use.
    if (_bigLoader)
        _bigLoader->SetState(state.BigLoaderViewData);
    _teamEditPopup->SetState(state.TeamEditPopup);
    _teamEditView->SetState(state.TeamEditViewData);
    _totalChipsCalled->SetText(std::to_string(state.TotalChipsCalled));
}
