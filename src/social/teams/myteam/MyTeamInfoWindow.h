/*
 * Declares the window of the player's own team and the plain struct that fills it. The controller
 * keeps such a struct as its state, changes it and hands it over whole; SetState then spreads it
 * over the labels, buttons, loaders and edit popup. Button presses go the other way, as event ids
 * held in the struct.
 */
#pragma once

#include "social/teams/edit/TeamEditView.h"
#include "ui/windows/WiredWindow.h"

struct MyTeamInfoWindowViewData {
    std::string TeamName;
    std::string TeamDescription;
    /// "12/50".
    std::string TeamMemberCount;
    int TeamTickets = 0;
    int TeamDonations = 0;
    int TeamRequirement = 0;
    std::string TeamType;
    /// Calls of all members in the team's bingo.
    int TotalChipsCalled = 0;
    // The event ids in this struct spell out the same strings as the constants of
    // MyTeamInfoController, so the two must change together.
    SimpleUiButtonViewData LeaveButtonData{"LEAVE_TEAM"};
    SimpleUiButtonViewData EditButtonData{"OPEN_EDITPOPUP", true};
    TeamBadgeViewData TeamBadgeViewData;
    // Copying the struct copies the pointer, not the object behind it. A write through it
    // therefore shows in the other copies too, while assigning a new pointer does not.
    std::shared_ptr<ObjectViewData> BigLoaderViewData = Hidden();
    std::string LeaveButtonText;
    std::shared_ptr<ObjectViewData> LeaveButtonLoader = Hidden();
    EmptyViewViewData TeamEditPopup{true};
    SimpleUiButtonViewData CloseEditButtonData{"CLOSE_EDIT_POPUP"};
    // The member has the name of its type and hides it within the struct, hence the leading colons
    // in the initializer.
    std::shared_ptr<TeamEditViewData> TeamEditViewData = std::make_shared<::TeamEditViewData>();

    static std::shared_ptr<ObjectViewData> Hidden();
};

/// The card of the player's own team, with its leave button and, for the owner, the edit popup.
class MyTeamInfoWindow final : public WiredWindow<class MyTeamInfoController, MyTeamInfoWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TeamBadgeView> _teamBadge{"TeamBadge"};
    Child<Label> _teamName{"TeamName"};
    Child<Label> _teamDescription{"TeamDescription"};
    Child<Label> _teamMemberCount{"TeamMemberCount"};
    Child<Label> _teamTickets{"TeamTickets"};
    Child<Label> _teamDonations{"TeamDonations"};
    Child<Label> _teamRequirement{"TeamRequirement"};
    Child<Label> _totalChipsCalled{"TotalChipsCalled"};
    Child<Label> _teamType{"TeamType"};
    Child<SimpleUiButton> _leaveButton{"LeaveButton"};
    Child<SimpleUiButton> _editButton{"EditButton"};
    Child<Label> _leaveButtonText{"LeaveButtonText"};
    OptionalChild<LoaderView> _bigLoader{"BigLoader"};
    Child<LoaderView> _leaveButtonLoader{"LeaveButtonLoader"};
    Child<EmptyView> _teamEditPopup{"TeamEditPopup"};
    Child<TeamEditView> _teamEditView;
    Child<SimpleUiButton> _closeEditButton{"CloseEditButton"};
};
