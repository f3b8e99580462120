// The create tab of the teams screen: the team being composed, the rules that let it be founded, and what follows
// the hub's answer.

#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Utf8.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/edit/TeamBadgeChooserController.h"
#include "social/teams/edit/TeamEditSignals.h"
#include "social/teams/regions/Countries.h"
#include "social/teams/regions/RegionSelectorController.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

namespace {

// The one reply code OnTeamCreated treats specially: it makes the refused name block another try
// until the text changes or the tab is rebuilt.
constexpr int64_t TeamNameExists = 1709;

} // namespace

// Returns the last index whose threshold the tickets reach. The loop does not stop early, so the
// result is the highest tier reached only while the list ascends. With tiers {0, 100, 250} and 180
// tickets, indexes 0 and 1 match and 250 does not, giving 1. An empty list, or tickets below every
// threshold, gives 0.
int TeamsController::GetBracketFromTickets(int tickets) const {
    const std::vector<int>& tiers = _teamsSettings->TicketsPerTier;
    int bracket = 0;
    for (int index = 0; index < static_cast<int>(tiers.size()); ++index)
        if (tiers[index] <= tickets)
            bracket = index;
    return bracket;
}

std::shared_ptr<TeamsData> TeamsController::FreshNewTeam() const {
    auto team = std::make_shared<TeamsData>();
    team->Type = TeamJoinType::Open;
    return team;
}

void TeamsController::BindCreateTab() {
    On("PLUS_TEAM_TYPE", &TeamsController::ToggleNewTeamType);
    On("MINUS_TEAM_TYPE", &TeamsController::ToggleNewTeamType);
    On("PLUS_TICKET_REQUIREMENT", &TeamsController::RaiseNewTeamRequirement);
    On("MINUS_TICKET_REQUIREMENT", &TeamsController::LowerNewTeamRequirement);
    // The handlers read _newTeam through the controller at call time, so they keep working after
    // OnTeamCreated puts a new object there.
    On<std::string>("TEAM_NAME_CHANGED", [this](const std::string& name) {
        _newTeam->Name = name;
        SetEditViews();
    });
    // Typed text stays in _tempDescription and reaches the team only when CreateTeam submits it.
    On<std::string>("TEAM_DESCRIPTION_CHANGED", [this](const std::string& description) {
        _tempDescription = description;
        SetEditViews();
    });
    On("OPEN_BADGE", [this] {
        _orchestrator->Open<TeamBadgeChooserController>(_newTeam->BadgeId);
        SetEditViews();
    });
    On("TOGGLE_REGION", [this] {
        _orchestrator->Open<RegionSelectorController>();
        SetEditViews();
    });
    On("SAVE_TEAM_EDIT", &TeamsController::CreateTeam);
    // The choosers opened above report back through these signals, not through the Open calls.
    _signal->Subscribe<TeamBadgeChosenSignal>(this, &TeamsController::OnNewTeamBadgeChosen);
    _signal->Subscribe<RegionChosenSignal>(this, &TeamsController::OnNewTeamRegionChosen);
}

void TeamsController::UpdateTeamCreateTabState() {
    auto edit = std::make_shared<TeamEditViewData>();
    edit->NameInputData = {.EventName = "TEAM_NAME_CHANGED"};
    edit->DescriptionInputData = {.EventName = "TEAM_DESCRIPTION_CHANGED"};
    edit->TypeSelectionData = {"MINUS_TEAM_TYPE", "PLUS_TEAM_TYPE", "Open"};
    edit->RequiredTicketsSelectionData = {"MINUS_TICKET_REQUIREMENT", "PLUS_TICKET_REQUIREMENT", "0"};
    edit->SaveButtonData = {"SAVE_TEAM_EDIT"};
    edit->BadgeButtonData = {"OPEN_BADGE"};
    edit->RegionButtonData = {"TOGGLE_REGION"};
    edit->PriceRowData = EmptyViewViewData(false);
    edit->ButtonCreateModeData = EmptyViewViewData(false);
    edit->ButtonSaveModeData = EmptyViewViewData(true);
    edit->RegionTextNoButtonViewData = EmptyViewViewData(true);
    edit->BigLoaderViewData->Disabled = true;
    // The chosen region still counts after a change of tab, so its name stays too.
    if (!_newTeam->Region.empty())
        edit->ChosenRegionText = _countries->TryGetCountryByCode(_newTeam->Region);
    // The new view data has to be in place before SetEditViews, which dereferences it and fills in
    // the texts, price and button state left at placeholders here.
    static_cast<std::shared_ptr<TeamEditViewData>&>(_state.TeamEditViewData) = std::move(edit);
    // Rebuilding the tab forgets the refused name, so the same name may be submitted again.
    _alreadyExistingTeamName.clear();
    SetEditViews();
}

// The displayed price, the coin check and the withdrawal all call this, so any adjustment applies
// to all three alike.
int64_t TeamsController::GetCreateTeamPrice() const {
    return _currencyAdjustment->ReduceCoinAmount(static_cast<int64_t>(_teamsSettings->CreateTeamPrice));
}

// Decides both the look of the create button and whether CreateTeam goes ahead. Without loaded
// currencies the player counts as having 0 coins. It is also false while a request is running.
bool TeamsController::RequirementsAreMet() const {
    const auto currencies = _library->Get<Currencies>();
    const int64_t coins = currencies ? currencies->Coins : 0;
    // The minimum is compared with Utf8::Length because std::string::size counts bytes: "Zoë"
    // takes 4 bytes for 3 letters.
    const auto nameLength = static_cast<int>(Utf8::Length(_newTeam->Name));
    // An empty _alreadyExistingTeamName means nothing was refused, so an empty name must not count
    // as a match.
    const bool refusedName = !_newTeam->Name.empty() && _newTeam->Name == _alreadyExistingTeamName;
    return coins >= GetCreateTeamPrice() && nameLength >= _teamsSettings->MinTeamNameLength &&
           !_newTeam->Region.empty() && !_submitionInProgress && !refusedName;
}

// Copies the composed team into the view data. Handlers change _newTeam or _tempDescription first
// and then call this, or the screen keeps the old values. Dirtied comes last so that listeners
// find every field updated.
void TeamsController::SetEditViews() {
    TeamEditViewData& edit = *_state.TeamEditViewData;
    edit.CreatePrice = Localization::Instance().GetLocalizedAmount({CurrencyType::Coins, GetCreateTeamPrice()}, true);
    edit.TeamBadgeViewData = {_newTeam->BadgeId, false};
    edit.NameInputData.Text = _newTeam->Name;
    edit.DescriptionInputData.Text = _tempDescription;
    edit.TypeSelectionData.SelectionText = Localize("TeamJoinType" + ToString(_newTeam->Type));
    edit.RequiredTicketsSelectionData.SelectionText = std::to_string(_newTeam->NumTicketsRequiredToJoin);
    edit.BigLoaderViewData->SetShown(_submitionInProgress);
    edit.CreateButtonBackgroundOk = RequirementsAreMet();
    edit.Dirtied.Invoke();
}

// Both arrows lead here, since flipping between two values is the same in either direction.
void TeamsController::ToggleNewTeamType() {
    _newTeam->Type = _newTeam->Type == TeamJoinType::Closed ? TeamJoinType::Open : TeamJoinType::Closed;
    SetEditViews();
}

void TeamsController::RaiseNewTeamRequirement() {
    const auto currencies = _library->Get<Currencies>();
    const std::vector<int>& tiers = _teamsSettings->TicketsPerTier;
    if (!currencies || tiers.empty())
        return SetEditViews();
    // At the top tier next equals the current bracket, so pressing plus changes nothing. With
    // tiers {0, 100, 250}, bracket 1 and 180 tickets, next is 2; 180 is below 250, so the alert
    // shows and bracket 1 stays.
    const int next = std::min(static_cast<int>(tiers.size()) - 1, _ticketBracket + 1);
    if (currencies->Tickets < tiers[next]) {
        _alertService->NotEnoughTicketsToSetRequirement();
        return SetEditViews();
    }
    _ticketBracket = next;
    _newTeam->NumTicketsRequiredToJoin = tiers[next];
    SetEditViews();
}

void TeamsController::LowerNewTeamRequirement() {
    const std::vector<int>& tiers = _teamsSettings->TicketsPerTier;
    // The empty check also protects the clamp below, whose upper bound would otherwise be -1,
    // under its lower bound.
    if (!_library->Get<Currencies>() || tiers.empty())
        return SetEditViews();
    if (_ticketBracket == 0)
        _alertService->CantDecreaseLessThanZero();
    // Bracket 2 becomes 1; bracket 0 gives -1, which is clamped back to 0, so the requirement is
    // simply set to the lowest tier again.
    _ticketBracket = std::clamp(_ticketBracket - 1, 0, static_cast<int>(tiers.size()) - 1);
    _newTeam->NumTicketsRequiredToJoin = tiers[_ticketBracket];
    SetEditViews();
}

void TeamsController::OnNewTeamBadgeChosen(const TeamBadgeChosenSignal& signal) {
    _newTeam->BadgeId = signal.BadgeId;
    SetEditViews();
}

void TeamsController::OnNewTeamRegionChosen(const RegionChosenSignal& signal) {
    // A signal without a region leaves the earlier choice as it was.
    if (!signal.Region)
        return;
    _newTeam->Region = signal.Region->Code;
    // SetEditViews does not write the region text, so it is set here; UpdateTeamCreateTabState
    // looks it up again from the stored code.
    _state.TeamEditViewData->ChosenRegionText = signal.Region->Title;
    SetEditViews();
}

void TeamsController::CreateTeam() {
    // Checked apart from RequirementsAreMet, so a repeated press during a request ends without an
    // alert or a redraw.
    if (_submitionInProgress)
        return;
    if (!RequirementsAreMet()) {
        SetEditViews();
        // Only the first failing rule is reported: a short name hides a missing region.
        if (static_cast<int>(Utf8::Length(_newTeam->Name)) < _teamsSettings->MinTeamNameLength)
            _alertService->TeamNameTooShortError();
        else if (_newTeam->Region.empty())
            _alertService->RegionNotChosenError();
        else if (!_newTeam->Name.empty() && _newTeam->Name == _alreadyExistingTeamName)
            _alertService->NameAlreadyExistsError();
        return;
    }
    if (_teamsService->CheckUserSpamming())
        return SetEditViews();
    // Set before the redraw and the call, so the loader appears and a second press is turned away
    // until OnTeamCreated clears it.
    _submitionInProgress = true;
    _newTeam->SetDescription(_tempDescription);
    SetEditViews();
    CreateTeamRequest request;
    request.Name = _newTeam->Name;
    request.Description = _tempDescription;
    request.Badge = std::to_string(_newTeam->BadgeId);
    request.Region = _newTeam->Region;
    request.JoinType = _newTeam->Type;
    // Tier carries the ticket threshold itself, such as 250, not the bracket index.
    request.Tier = _newTeam->NumTicketsRequiredToJoin;
    _connection->CreateTeam(std::move(request),
                            [this](auto reply, int64_t teamId) { OnTeamCreated(std::move(reply), teamId); });
}

// No reply, success and refusal all end in the same unlock and redraw. Only success replaces
// _newTeam, so after a failure the player can correct the form and retry.
void TeamsController::OnTeamCreated(std::optional<SimpleServerResponseObject> reply, int64_t teamId) {
    if (!reply) {
        _alertService->SpecificServerError(nullptr);
    } else if (reply->Success) {
        // Stays set through the withdrawal, signals and tab switch below, and is dropped once they
        // have returned.
        _isCreating = true;
        _currency->TryWithdraw({CurrencyOperationContext::CreateTeam(), PlayerCurrency::Coins(GetCreateTeamPrice())});
        SetBigLoader(false);

        const auto currencies = _library->Get<Currencies>();
        const int tickets = currencies ? currencies->Tickets : 0;
        const auto me = _library->Get<MeUserData>();
        std::shared_ptr<TeamsData> team = _newTeam;
        team->TeamId = teamId;
        team->Members = std::make_shared<std::vector<TeamMemberData>>();
        team->TotalMembers += 1;
        if (me) {
            me->Tickets = tickets;
            team->Members->push_back({.UserData = me,
                                      .Tickets = tickets,
                                      .Role = _isCreating ? TeamMemberRole::Owner : TeamMemberRole::Member});
        }
        // The service receives the team, with its id and member list filled in, before the join
        // signals go out and the history is requested.
        _teamsService->UpdateMyTeam(team);
        _signal->Fire(OnJoinedTeam{true});
        _signal->Fire(ChatMessagesLoadingSignal{true});
        _teamsService->GetTeamHistoryLog(teamId);

        SetMyTeamData(team);
        SwitchTab(TeamsTabType::BingoEvent);
        _events->Enqueue("team_created", Json::Object({{"TeamId", team->TeamId},
                                                       {"TeamName", team->Name},
                                                       {"BadgeId", team->BadgeId},
                                                       {"TeamRegion", team->Region},
                                                       {"TeamJoinType", ToString(team->Type)},
                                                       {"TeamRequirement", team->NumTicketsRequiredToJoin}}));
        _teamsService->TryShowTeamJoinPopupFlow(false);
        _teamEvents->TryActivateEvents();
        SetViewDatas();

        _isCreating = false;
        // The service and the team tab were handed the old object, so a new one takes its place;
        // clearing the old fields would wipe the joined team.
        _newTeam = FreshNewTeam();
        _tempDescription.clear();
        _teamsService->UpdateOnlineMemberCount();
    } else {
        _alertService->SpecificServerError(&*reply);
        // If "Foxes" is refused, RequirementsAreMet stays false while the field reads "Foxes" and
        // can pass again once it is edited.
        if (reply->Code == TeamNameExists)
            _alreadyExistingTeamName = _newTeam->Name;
    }
    // Cleared before the redraw, which reads it for both the loader and the create button.
    _submitionInProgress = false;
    SetEditViews();
}
