/*
 * Shows the player's own team, lets its owner edit it, and lets the player leave or delete it.
 * Open makes two copies of the team: the handlers of the edit popup change one, and the other is
 * what closing the popup goes back to. A changed description waits in _tempDescription until a
 * save. SetViews draws the team and SetEditViews the popup, so a handler changes the copy first
 * and then calls the one it needs. After a successful save the edited copy becomes the new
 * fallback; leaving and deleting share one answer handler, which clears what belonged to the team
 * and closes the window.
 */
#include "social/teams/myteam/MyTeamInfoController.h"

#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/BingoEventRecords.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "net/hub/ConnectionService.h"
#include "shell/alerts/AlertService.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/bingo/BingoEventService.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/edit/TeamBadgeChooserController.h"
#include "social/teams/edit/TeamEditSignals.h"
#include "social/teams/regions/Countries.h"
#include "social/teams/section/TeamsController.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/dialogs/SimpleConfirmDialogController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(MyTeamInfoController);
REGISTER_WINDOW_KIND(MyTeamInfo, {.PopupRank = 101});

namespace {

/// The tier of a requirement: the last whose tickets it reaches, or the first.
int TierOf(const std::vector<int>& tiers, int tickets) {
    int tier = 0;
    // With tiers of 0, 100 and 500, a requirement of 250 reaches the first two and gives tier 1.
    // The last match wins, so the list has to ascend. An empty list also gives 0, which is no
    // valid index then, so callers test for that first.
    for (int index = 0; index < static_cast<int>(tiers.size()); ++index)
        if (tiers[index] <= tickets)
            tier = index;
    return tier;
}

} // namespace

MyTeamInfoController::MyTeamInfoController() {
    TeamEditViewData& edit = *_state.TeamEditViewData;
    edit.NameInputData.EventName = EventNameChanged;
    edit.DescriptionInputData.EventName = EventDescriptionChanged;
    edit.TypeSelectionData = {EventMinusTeamType, EventPlusTeamType, "Open"};
    edit.RequiredTicketsSelectionData = {EventMinusRequirement, EventPlusRequirement, "0"};
    edit.SaveButtonData = {EventSaveTeamEdit};
    edit.BadgeButtonData = {EventBadgeOpen};
    // True hides. The popup has parts for creating a team and parts for saving one; here the price
    // and the create button are hidden and the save button is shown.
    edit.PriceRowData = EmptyViewViewData(true);
    edit.ButtonCreateModeData = EmptyViewViewData(true);
    edit.ButtonSaveModeData = EmptyViewViewData(false);
    edit.RegionButtonData = {"", true};
    edit.RegionTextNoButtonViewData = EmptyViewViewData(false);
    edit.BigLoaderViewData->Disabled = true;
    edit.Editing = true;
}

void MyTeamInfoController::Open(const std::any& parameters) {
    // A parameter of another type, or a null team, leaves the team of the previous opening in
    // place.
    if (const auto* team = std::any_cast<std::shared_ptr<TeamsData>>(&parameters); team && *team) {
        // A copy: the saved team changes only with a save that the hub accepted.
        _openedTeam = std::make_shared<TeamsData>((*team)->Copy());
        // A second, separate copy: if both names pointed to one object, edits would change the
        // fallback too and could not be undone.
        _openedTeamUnmodified = std::make_shared<TeamsData>((*team)->Copy());
        _tempDescription = _openedTeam->Description();
        _state.TeamEditPopup = EmptyViewViewData(true);
    }
    // OnOpen reads the opened team, so the copies are made before the base call.
    WiredController::Open(parameters);
}

void MyTeamInfoController::OnWindowBound() {
    On("CLOSE", &MyTeamInfoController::CloseView);
    On(EventLeaveTeamClicked, &MyTeamInfoController::OnLeaveTeamClicked);
    On(EventYesClicked, &MyTeamInfoController::LeaveTeam);
    // Opening and closing share one toggle, which works out the direction from the popup's present
    // state.
    On(EventOpenEdit, &MyTeamInfoController::ToggleEditPopup);
    On(EventCloseEdit, &MyTeamInfoController::ToggleEditPopup);
    // There are two join types to switch between, so plus and minus do the same.
    On(EventPlusTeamType, &MyTeamInfoController::ToggleJoinType);
    On(EventMinusTeamType, &MyTeamInfoController::ToggleJoinType);
    On(EventPlusRequirement, &MyTeamInfoController::RaiseRequirement);
    On(EventMinusRequirement, &MyTeamInfoController::LowerRequirement);
    On(EventSaveTeamEdit, &MyTeamInfoController::SaveTeamEdit);
    On(EventBadgeOpen, &MyTeamInfoController::OpenBadgeChooser);
    On(EventNameChanged, &MyTeamInfoController::OnNameChanged);
    On(EventDescriptionChanged, &MyTeamInfoController::OnDescriptionChanged);
    _signal->Subscribe<TeamBadgeChosenSignal>(this, &MyTeamInfoController::OnBadgeChosen);
}

void MyTeamInfoController::OnOpen() {
    _state.EditButtonData.Disabled = !_teamsService->IsOwner();
    // The last member cannot leave a team behind, so the button offers deletion.
    // OnLeaveTeamClicked applies the same test to the number of members.
    _state.LeaveButtonText = Localize(_openedTeam && _openedTeam->Members->size() > 1 ? "Leave" : "Delete");
    SetViews();
    SetEditViews();
}

void MyTeamInfoController::OnClose() {
    // The loading marks are taken back here because, once a queued leave is cancelled, no answer
    // may come to do it.
    _loading = false;
    _state.LeaveButtonLoader->SetShown(false);
    _calls->CancelQueuedLeave();
}

void MyTeamInfoController::CloseView() {
    _orchestrator->Close<MyTeamInfoController>();
}

std::string MyTeamInfoController::JoinTypeText() const {
    // The localization key is put together from the name of the type, so a new join type needs a
    // text under its own key.
    return Localize("TeamJoinType" + ToString(_openedTeam->Type));
}

int MyTeamInfoController::TicketsOfPlayer() const {
    const auto currencies = _library->Get<Currencies>();
    // Zero also stands for a cache that is not there. The requirement handlers therefore test for
    // Currencies themselves before they compare.
    return currencies ? currencies->Tickets : 0;
}

void MyTeamInfoController::SetViews() {
    if (!_openedTeam)
        return;
    TeamsData& team = *_openedTeam;
    const auto cache = _library->Get<TeamCacheData>();
    if (cache && cache->MyTeamData && cache->MyTeamData->TeamId == team.TeamId) {
        const auto me = _library->Get<MeUserData>();
        // Reset first, because this method runs many times on the same copy and the sum would
        // otherwise grow with each call.
        team.NumTickets = 0;
        // The player's own share comes from their current tickets, which may be newer than the
        // member list. With members listed at 300 and 200, the second being the player, who now
        // has 250, the team shows 550.
        for (const TeamMemberData& member : *team.Members)
            team.NumTickets += me && member.UserData->UserId() == me->UserId() ? TicketsOfPlayer() : member.Tickets;
    }
    // Stays 0 when there is no progress data or no bingo event is active.
    _state.TotalChipsCalled = 0;
    if (const BingoEventProgressData* progress = _bingo->Progress();
        progress && _eventService->IsEventActive(TlEventType::Bingo)) {
        const auto me = _library->Get<MeUserData>();
        const auto bingo = _bingo->Cache();
        // The same replacement as for tickets: the player's own points come from the local cache,
        // the others' from the progress data.
        for (const auto& [userId, points] : progress->Contributors)
            _state.TotalChipsCalled +=
                me && bingo && userId == me->UserId() ? static_cast<int>(bingo->MyEventPoints) : points;
    }
    _state.TeamName = team.Name;
    _state.TeamDescription = team.Description();
    _state.TeamDonations = team.NumDonations;
    _state.TeamRequirement = team.NumTicketsRequiredToJoin;
    _state.TeamTickets = team.NumTickets;
    _state.TeamType = JoinTypeText();
    // The count is kept between 0 and 50 for display: 57 members would read "50/50".
    _state.TeamMemberCount = Format("{}/50", std::clamp(team.TotalMembers, 0, 50));
    _state.TeamBadgeViewData = {team.BadgeId, false};
    _state.BigLoaderViewData->SetShown(_loading);
    _state.TeamEditViewData->ChosenRegionText = _countries->TryGetCountryByCode(team.Region);
    SetState(_state);
}

void MyTeamInfoController::SetEditViews() {
    if (!_openedTeam)
        return;
    TeamEditViewData& edit = *_state.TeamEditViewData;
    edit.TeamBadgeViewData = {_openedTeam->BadgeId, false};
    edit.NameInputData.Text = _openedTeam->Name;
    // Taken from the pending text, because the team's own description is not touched until
    // SaveTeamEdit.
    edit.DescriptionInputData.Text = _tempDescription;
    edit.TypeSelectionData.SelectionText = JoinTypeText();
    edit.RequiredTicketsSelectionData.SelectionText = std::to_string(_openedTeam->NumTicketsRequiredToJoin);
    edit.BigLoaderViewData->SetShown(_submitionInProgress);
    edit.Editing = true;
    // The edit data is a shared object with its own view, so this redraws the popup without
    // passing the whole window state again.
    edit.Dirtied.Invoke();
}

void MyTeamInfoController::ToggleEditPopup() {
    // Disabled means closed, so the negated flag opens a closed popup and closes an open one.
    _state.TeamEditPopup = EmptyViewViewData(!_state.TeamEditPopup.Disabled);
    // Closing without a save throws the edits away by making a fresh copy of the fallback. The
    // fallback itself is never handed out for editing.
    if (_state.TeamEditPopup.Disabled && _openedTeamUnmodified)
        _openedTeam = std::make_shared<TeamsData>(_openedTeamUnmodified->Copy());
    // Done in both directions, so that text typed before an earlier close does not reappear.
    // SetViews follows because the team shown may just have been restored.
    if (_openedTeam)
        _tempDescription = _openedTeam->Description();
    SetViews();
    SetEditViews();
}

void MyTeamInfoController::OnNameChanged(const std::string& name) {
    if (!_openedTeam)
        return;
    _openedTeam->Name = name;
    SetEditViews();
}

void MyTeamInfoController::OnDescriptionChanged(const std::string& description) {
    _tempDescription = description;
    SetEditViews();
}

void MyTeamInfoController::ToggleJoinType() {
    if (!_openedTeam)
        return;
    // Any type other than Closed becomes Closed, and Closed becomes Open.
    _openedTeam->Type = _openedTeam->Type == TeamJoinType::Closed ? TeamJoinType::Open : TeamJoinType::Closed;
    SetEditViews();
}

void MyTeamInfoController::OpenBadgeChooser() {
    _orchestrator->Open<TeamBadgeChooserController>(_teamsService->GetMyTeamCache()->BadgeId);
}

void MyTeamInfoController::OnBadgeChosen(const TeamBadgeChosenSignal& signal) {
    if (!_openedTeam)
        return;
    // Changes the working copy alone; the badge reaches the hub with the next save.
    _openedTeam->BadgeId = signal.BadgeId;
    SetEditViews();
}

void MyTeamInfoController::RaiseRequirement() {
    if (!_openedTeam || !_library->Get<Currencies>())
        return;
    const std::vector<int>& tiers = _teamsSettings->TicketsPerTier;
    if (tiers.empty())
        return;
    // Stops at the last tier. With tiers of 0, 100 and 500, a requirement of 100 goes on to 500,
    // and one of 500 stays there because the index is held at 2.
    const int next =
        std::min(TierOf(tiers, _openedTeam->NumTicketsRequiredToJoin) + 1, static_cast<int>(tiers.size()) - 1);
    // Players cannot ask for more tickets than they hold themselves. The requirement then stays as
    // it is and an alert says why.
    if (TicketsOfPlayer() < tiers[next])
        _alertService->NotEnoughTicketsToSetRequirement();
    else
        _openedTeam->NumTicketsRequiredToJoin = tiers[next];
    SetEditViews();
}

void MyTeamInfoController::LowerRequirement() {
    if (!_openedTeam || !_library->Get<Currencies>())
        return;
    const std::vector<int>& tiers = _teamsSettings->TicketsPerTier;
    if (tiers.empty())
        return;
    const int tier = TierOf(tiers, _openedTeam->NumTicketsRequiredToJoin);
    if (tier == 0)
        _alertService->CantDecreaseLessThanZero();
    // The lower bound keeps the index from becoming -1 at the first tier, where the alert has just
    // been shown. With tiers of 0, 100 and 500, a requirement of 500 drops to 100.
    _openedTeam->NumTicketsRequiredToJoin = tiers[std::max(0, tier - 1)];
    SetEditViews();
}

void MyTeamInfoController::SaveTeamEdit() {
    // A save that is still under way blocks the next one. The spam check stands last, so it is
    // asked only when there is something to send.
    if (!_openedTeam || _submitionInProgress || _teamsService->CheckUserSpamming())
        return;
    _openedTeam->SetDescription(_tempDescription);
    // Set before the popup is redrawn, because SetEditViews derives the loader from it.
    _submitionInProgress = true;
    SetEditViews();
    EditTeamRequest request;
    request.TeamId = _openedTeam->TeamId;
    request.Name = _openedTeam->Name;
    request.Description = _tempDescription;
    request.Badge = std::to_string(_openedTeam->BadgeId);
    request.JoinType = _openedTeam->Type;
    // Carries the number of tickets and not the index of the tier: 500, say, and not 2.
    request.Tier = _openedTeam->NumTicketsRequiredToJoin;
    _calls->EditTeam(std::move(request), [this](auto reply) { OnEditAnswer(std::move(reply)); });
}

void MyTeamInfoController::OnEditAnswer(std::optional<SimpleServerResponseObject> reply) {
    if (reply && reply->Success && _openedTeam) {
        // The team keeps a copy of its own, and the popup goes on editing ours.
        const auto saved = std::make_shared<TeamsData>(_openedTeam->Copy());
        // The service and the controller receive the same object, so they agree on the saved team.
        _teamsService->UpdateMyTeam(saved);
        _teamsController->SetMyTeamData(saved);
        // From here on, closing the popup without a save goes back to the team as just saved.
        _openedTeamUnmodified = std::make_shared<TeamsData>(_openedTeam->Copy());
    } else {
        // A null pointer tells the alert that no answer came at all.
        _alertService->SpecificServerError(reply ? &*reply : nullptr);
    }
    // Cleared before the views are refreshed, or the loader would stay on. The popup closes
    // whether the save succeeded or not.
    _submitionInProgress = false;
    _state.TeamEditPopup = EmptyViewViewData(true);
    SetEditViews();
    SetViews();
}

void MyTeamInfoController::OnLeaveTeamClicked() {
    if (!_openedTeam)
        return;
    SimpleConfirmDialogController::PackedParams question;
    // Tested before the ordinary leave: someone whose departure would leave the others without a
    // leader is told so, and the Yes button is disabled. A sole member skips this and is asked
    // about deletion instead.
    if (_openedTeam->Members->size() > 1 && _teamsService->WillTheTeamBeLeftLeaderlessIfILeave()) {
        question.Text = Localize("CantLeaveTeamNoLeaderAssigned");
        question.DisabledYes = true;
        question.TextNo = Localize("Close");
    } else if (_openedTeam->Members->size() > 1) {
        question.Text = Localize("DoYouReallyWantToLeaveYourTeam");
        question.CallbackYes = [this] { LeaveTeam(); };
    } else {
        question.Text = Localize("DoYouReallyWantToDeleteYourTeam");
        question.CallbackYes = [this] { DeleteTeam(); };
    }
    _orchestrator->Open<SimpleConfirmDialogController>(std::move(question));
}

void MyTeamInfoController::LeaveTeam() {
    if (_teamsService->CheckUserSpamming())
        return;
    // Set before the call goes out, so that the answer, whenever it comes, clears a mark that is
    // already there.
    _loading = true;
    _state.LeaveButtonLoader->SetShown(true);
    _calls->LeaveTeam([this](auto reply) { OnLeaveAnswer(std::move(reply)); });
    SetViews();
}

void MyTeamInfoController::DeleteTeam() {
    if (_teamsService->CheckUserSpamming())
        return;
    _loading = true;
    // Ends in the same handler as a leave, since the player is without a team after either.
    _calls->DeleteTeam([this](auto reply) { OnLeaveAnswer(std::move(reply)); });
    SetViews();
}

void MyTeamInfoController::OnLeaveAnswer(std::optional<SimpleServerResponseObject> reply) {
    _loading = false;
    _state.LeaveButtonLoader->SetShown(false);
    if (reply && reply->Success) {
        // The cached team goes first, so that the later steps, the new start of the chat among
        // them, no longer find it there. The chat is reset before it is initialized, and not the
        // other way round.
        _teamsService->ClearMyTeamCache();
        _teamsController->ClearMyTeamData();
        _teamTournament->TryTerminateActiveTournament();
        _teamEvents->TryTerminateActiveEvents();
        _teamsController->ResetChat();
        _teamsController->InitializeChat();
        _bingo->ResetCache(true, true);
        _bingo->ClearBatch();
        _connectionService->ClearMessageQueue();
    } else {
        // A refusal and a missing answer get the same general alert here, unlike in OnEditAnswer.
        _alertService->GeneralServerError();
    }
    SetViews();
    // The window closes after a failure as well, so another attempt starts with opening it again.
    CloseView();
}
