/*
 * Shows a team's card in two passes: Open draws the record it was given, then asks the service for
 * the full one, and OnTeamReceived draws again with that. Both go through UpdateState, which keeps
 * the record in _lastTeam and rebuilds the window's state from it. Join tests that same record
 * before it sends anything, and _joiningTeam holds back a second request until the reply comes or
 * the card closes.
 */
#include "social/teams/info/TeamInfoController.h"

#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "engine/json/Json.h"
#include "events/core/EventService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/popups/TeamPopups.h"
#include "social/teams/section/TeamsController.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class TeamInviteConfirmController;

REGISTER_SERVICE(TeamInfoController);
REGISTER_WINDOW_KIND(TeamInfo, {.PopupRank = 98});

void TeamInfoController::Open(const std::any& parameters) {
    const TeamsData* given = std::any_cast<TeamsData>(&parameters);
    // The team may come by value or by shared pointer; a null pointer counts as no team.
    if (const auto* shared = std::any_cast<std::shared_ptr<TeamsData>>(&parameters); shared && *shared)
        given = shared->get();
    if (given) {
        // Set before UpdateState, which reads it to show the members' loader with the first
        // drawing.
        _loadingMembers = true;
        // The card keeps its own copy: the list it came from keeps its record as it was.
        UpdateState(std::make_shared<TeamsData>(given->Copy()));
        // Captured by value, so the answer can be matched with the team shown when it arrives.
        const int64_t teamId = given->TeamId;
        _teams->GetTeamData(teamId, WeakCallback<bool, std::shared_ptr<TeamsData>>(
                                        this, [this, teamId](bool success, std::shared_ptr<TeamsData> team) {
                                            OnTeamReceived(teamId, success, team);
                                        }));
    }
    WiredController::Open(parameters);
}

void TeamInfoController::OnWindowBound() {
    On("CLOSE", &TeamInfoController::Dismiss);
    On(JoinOpenTeamButton::EventButtonPressed, &TeamInfoController::Join);
    On<Ref<TeamMemberEntry>>(TeamMemberEntry::EventOpenUserInfoPressed,
                             [this](const Ref<TeamMemberEntry>& entry) { OpenUserInfo(entry); });
    // Dropping the old subscription first leaves a single one when a window is bound again.
    _signal->Unsubscribe<TeamAdminRightsChanged>(this);
    _signal->Subscribe<TeamAdminRightsChanged>(this, [this] {
        if (_lastTeam)
            UpdateState();
    });
    // Open builds the state before it opens the window, so a newly bound window is given it here.
    SetState(_state);
}

void TeamInfoController::UpdateState(std::shared_ptr<TeamsData> team) {
    // Without a new team, the kept record is drawn again with the current flags.
    if (team)
        _lastTeam = std::move(team);
    if (!_lastTeam)
        return;
    TeamsData& shown = *_lastTeam;
    // Contributors with 120 and 80 calls give a total of 200.
    int64_t chips = 0;
    for (const ChipContributors& contributor : *shown.Contributors)
        chips += contributor.ChipsCalled;
    TeamInfoViewViewData card{.Name = shown.Name,
                              .Description = shown.Description(),
                              .Donations = shown.NumDonations,
                              .Type = shown.Type,
                              .NumMembers = shown.TotalMembers,
                              .NumTickets = shown.NumTickets,
                              .NumTicketsRequiredToJoin = shown.NumTicketsRequiredToJoin,
                              .BadgeId = shown.BadgeId,
                              .TotalChips = chips,
                              .ChipsActive = _eventService->IsEventActive(TlEventType::Bingo)};
    _state.TeamInfoViewData = card;
    _state.TeamMemberEntryData = _teams->PopulateTeamMembersData(shown);
    // Join tests this again, since the player's team may change while the card is up.
    _state.JoinOpenTeamButtonData.Disabled = _teams->HasTeam();
    _state.LoadingMembers = std::make_shared<ObjectViewData>();
    _state.LoadingMembers->Disabled = !_loadingMembers;
    _state.JoiningTeam = std::make_shared<ObjectViewData>();
    _state.JoiningTeam->Disabled = !_joiningTeam;
    SetState(_state);
}

void TeamInfoController::OnTeamReceived(int64_t teamId, bool success, const std::shared_ptr<TeamsData>& team) {
    // The answer for a card that has moved on to another team is not this one's.
    if (!_lastTeam || _lastTeam->TeamId != teamId)
        return;
    // Cleared before UpdateState, which would otherwise show the loader again.
    _loadingMembers = false;
    _events->Enqueue("teams_data_request",
                     Json::Object({{"Success", success}, {"TeamName", team ? team->Name : "teamData null"}}));
    if (success && team)
        return UpdateState(team);
    // On failure the card keeps the record it already shows and just loses its loader.
    _state.LoadingMembers->SetShown(false);
    SetState(_state);
    _alerts->GeneralServerError();
}

void TeamInfoController::Join() {
    if (_joiningTeam || !_lastTeam)
        return;
    const TeamsData& team = *_lastTeam;
    const auto currencies = _data->Get<Currencies>();
    if (_teams->HasTeam())
        return _alerts->YouAreInATeamAlready();
    // Missing currencies count as zero tickets. With 100 required, 100 tickets are enough and 99
    // are not.
    if ((currencies ? currencies->Tickets : 0) < team.NumTicketsRequiredToJoin)
        return _alerts->NotEnoughTicketsToJoin();
    // A team of 49 still has a place; one of 50 is full.
    if (team.TotalMembers > 49)
        return _alerts->TeamIsFull();
    // A closed team is asked, once the player has confirmed the request.
    if (team.Type == TeamJoinType::Closed)
        return _orchestrator->OpenAndClose<TeamInviteConfirmController, TeamInfoController>(_lastTeam);
    // The result tells whether a join is now under way. False leaves the loader hidden and lets
    // the player press again.
    _joiningTeam = _teamsController->JoinTeamCustomResponse(
        team, WeakCallback<std::optional<SimpleServerResponseObject>>(this, &TeamInfoController::JoinResponse));
    _state.JoiningTeam->SetShown(_joiningTeam);
}

void TeamInfoController::JoinResponse(std::optional<SimpleServerResponseObject> reply) {
    _state.JoiningTeam->SetShown(false);
    _joiningTeam = false;
    Dismiss();
    // The reply is passed on unread, so the card closes after a failed join too.
    _teamsController->OnTeamJoinedResponse(std::move(reply));
}

void TeamInfoController::OpenUserInfo(const Ref<TeamMemberEntry>& entry) {
    if (entry)
        _orchestrator->Open<UserInfoController>(entry);
}

void TeamInfoController::OnClose() {
    _state.JoiningTeam->SetShown(false);
    // A join that waits for the connection is not sent once the card has gone.
    _connection->CancelQueuedJoin();
    _joiningTeam = false;
}
