#pragma once

#include "engine/di/Roles.h"
#include "net/hub/SimpleServerResponseObject.h"
#include "social/teams/TeamsData.h"
#include "social/teams/myteam/MyTeamInfoWindow.h"
#include "ui/windows/WiredController.h"

#include <optional>

class AlertService;
class ConnectionService;
class TeamHubCalls;
class Countries;
class EventService;
class Library;
class TeamsController;
class TeamsService;
class UiOrchestrator;
struct TeamBadgeChosenSignal;
struct TeamsSettings;

/// The card of the player's own team: leave it, or delete it as its last member, after a question; its owner edits
/// its name, description, badge, join type and ticket requirement in a popup and saves them over the hub. The edits
/// change a copy, so that the saved team changes only once the hub has accepted them.
class MyTeamInfoController final : public WiredController<MyTeamInfoWindowViewData> {
public:
    static constexpr const char* EventLeaveTeamClicked = "LEAVE_TEAM";
    static constexpr const char* EventYesClicked = "YES_LEAVE_TEAM";
    static constexpr const char* EventOpenEdit = "OPEN_EDITPOPUP";
    static constexpr const char* EventCloseEdit = "CLOSE_EDIT_POPUP";
    static constexpr const char* EventPlusTeamType = "PLUS_TEAM_TYPE";
    static constexpr const char* EventMinusTeamType = "MINUS_TEAM_TYPE";
    static constexpr const char* EventPlusRequirement = "PLUS_TICKET_REQUIREMENT";
    static constexpr const char* EventMinusRequirement = "MINUS_TICKET_REQUIREMENT";
    static constexpr const char* EventSaveTeamEdit = "SAVE_TEAM_EDIT";
    static constexpr const char* EventBadgeOpen = "OPEN_BADGE";
    static constexpr const char* EventNameChanged = "TEAM_NAME_CHANGED";
    static constexpr const char* EventDescriptionChanged = "TEAM_DESCRIPTION_CHANGED";

    MyTeamInfoController();

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::MyTeamInfo; }
    /// With the team's record; anything else opens the window as it was.
    void Open(const std::any& parameters) override;

    void SetViews();
    void SetEditViews();
    void CloseView();

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    void OnLeaveTeamClicked();
    void LeaveTeam();
    void DeleteTeam();
    void OnLeaveAnswer(std::optional<SimpleServerResponseObject> reply);
    void ToggleEditPopup();
    void ToggleJoinType();
    void RaiseRequirement();
    void LowerRequirement();
    void SaveTeamEdit();
    void OnEditAnswer(std::optional<SimpleServerResponseObject> reply);
    void OpenBadgeChooser();
    void OnNameChanged(const std::string& name);
    void OnDescriptionChanged(const std::string& description);
    void OnBadgeChosen(const TeamBadgeChosenSignal& signal);
    std::string JoinTypeText() const;
    int TicketsOfPlayer() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamsService> _teamsService;
    Inject<TeamsController> _teamsController;
    Inject<Library> _library;
    Inject<AlertService> _alertService;
    Inject<ConnectionService> _connectionService;
    Inject<TeamHubCalls> _calls;
    Inject<TeamsSettings> _teamsSettings;
    Inject<Countries> _countries;
    Inject<EventService> _eventService;
    Inject<class TeamTournamentService> _teamTournament;
    Inject<class TeamEventService> _teamEvents;
    /// Its progress counts the team's bingo calls, and a leave resets its cache.
    Inject<class BingoEventService> _bingo;

    std::shared_ptr<TeamsData> _openedTeam;
    std::shared_ptr<TeamsData> _openedTeamUnmodified;
    bool _submitionInProgress = false;
    bool _loading = false;
    std::string _tempDescription;
    MyTeamInfoWindowViewData _state;
};
