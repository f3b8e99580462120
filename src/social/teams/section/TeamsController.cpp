/*
 * Runs the teams section around one _state record and one selected tab. Window events and signals
 * lead either to SwitchTab or to a small updater. SwitchTab prepares the chosen tab and ends in
 * SetViewDatas, which recomputes the flags for buttons, side and texts from team membership and
 * the bingo event, then hands the record to SetState. The small updaters change one nested record
 * and invoke its Dirtied. ResetFocus in the chat data works as a pulse: it is raised before an
 * update and lowered straight after.
 */
#include "social/teams/section/TeamsController.h"

#include "core/text/CompositeFormat.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "data/signals/BuildingSignals.h"
#include "events/core/EventService.h"
#include "shell/alerts/AlertService.h"
#include "shell/signals/UserSignals.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/chest/TeamChestEventController.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/dm/DirectMessageService.h"
#include "social/teams/members/TeamMemberEntry.h"
#include "social/teams/section/TeamsTabType.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TeamsController);
REGISTER_WINDOW_KIND(Teams, {.Section = true});

class DirectMessageHistoryController;
class MyTeamInfoController;
class TeamGiftClaimController;

namespace {

std::string Text(std::string_view key) {
    return Localization::Instance().GetValue(key);
}

} // namespace

// Chat set-up and the pause signal are tied to the service's start, while the other subscriptions
// wait for OnWindowBound.
void TeamsController::Initialize() {
    InitializeChat();
    _signal->Subscribe<ApplicationPausingSignal>(this, &TeamsController::OnApplicationPausing);
}

void TeamsController::OnWindowBound() {
    On(TeamsTabButton::EventButtonPressed, &TeamsController::OnTabButtonPressed);
    On(TeamEntry::EventJoinPressed, &TeamsController::OnTeamEntryPressed);
    On(EventInfoPressed, &TeamsController::OnMyTeamInfoPressed);
    On<Ref<TeamMemberEntry>>(TeamMemberEntry::EventOpenUserInfoPressed,
                             [this](const Ref<TeamMemberEntry>& entry) { OnOpenUserInfo(entry); });
    // With a bingo event running, this returns to its tab. Without one, closePopup makes SwitchTab
    // choose by the tab being left: from MyTeam it goes to Chat, from Chat to MyTeam.
    On("CLOSE", [this] { SwitchTab(TeamsTabType::BingoEvent, false, true); });
    On(EventChatPressed, [this] { SwitchTab(TeamsTabType::Chat); });
    On(EventMyMembersPressed, [this] { SwitchTab(TeamsTabType::MyTeam); });
    On(EventDMPressed, &TeamsController::OnDirectMessagesPressed);
    On("OPEN_DIRECT_MESSAGES", &TeamsController::OnDirectMessagesPressed);
    On<TeamTournamentBadgeViewData>(TeamTournamentBadgeView::EventOpen,
                                    [this](const TeamTournamentBadgeViewData& badge) {
                                        _teamTournament->OnTeamTournamentBadgeClicked(badge.Identifier);
                                    });
    On<TeamChestBadgeViewData>(TeamChestBadgeView::ShowEvent, [this](const TeamChestBadgeViewData& badge) {
        _orchestrator->Open<TeamChestEventController>(badge.Identifier);
    });
    On(TeamFreeGiftBadgeView::EventClaim, &TeamsController::OnFreeGiftPressed);
    On<Ref<TeamMemberEntry>>(TeamMemberEntry::EventTeamMemberKickButton,
                             [this](const Ref<TeamMemberEntry>& entry) { OnKickPressed(entry); });
    On(TeamsSearchView::EventSearchPressed, &TeamsController::OnSearchPressed);

    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &TeamsController::OnSectionScrollDone);
    _signal->Subscribe<OnSectionScrollBeginSignal>(this, &TeamsController::OnSectionScrollBegin);
    _signal->Subscribe<UserJoinedTeamSignal>(this, &TeamsController::OnUserJoinedTeam);
    _signal->Subscribe<TeamMemberAddedSignal>(this, &TeamsController::OnMemberAdded);
    _signal->Subscribe<TeamMemberRemovedSignal>(this, &TeamsController::OnMemberRemoved);
    _signal->Subscribe<TeamMemberJoinRequestDeniedSignal>(this, &TeamsController::OnJoinRequestDenied);
    _signal->Subscribe<TeamAdminRightsChanged>(this, &TeamsController::RefreshMemberList);
    _signal->Subscribe<UserLogonStatusChangedSignal>(this, &TeamsController::RefreshMemberList);
    _signal->Subscribe<TeamMembersGoneOfflineSignal>(this, &TeamsController::RefreshMemberList);
    _signal->Subscribe<UserDataUpdatedSignal>(this, &TeamsController::OnUserDataUpdated);
    _signal->Subscribe<IHaveBeenKickedFromTeamSignal>(this, &TeamsController::OnKicked);
    _signal->Subscribe<LoadCompletedSignal>(this, &TeamsController::OnLoadCompleted);
    _signal->Subscribe<VillageLevelIncreasedSignal>(this, &TeamsController::CheckIfTeamUnlocked);
    // Belongs to the VillageLevelIncreasedSignal subscription above: CheckIfTeamUnlocked spends
    // the flag when it unsubscribes, so a new binding has to raise it again.
    _unlockListening = true;
    _signal->Subscribe<TeamGiftStateChangedSignal>(this, &TeamsController::UpdateGiftBadge);
    _signal->Subscribe<AfterTeamEventUpdatedSignal>(this, [this](const AfterTeamEventUpdatedSignal& signal) {
        if (signal.Type == TlEventType::TeamChest)
            UpdateChestBadge();
    });
    _signal->Subscribe<TeamTournamentDataUpdatedSignal>(this, &TeamsController::UpdateTournamentBadges);
    _signal->Subscribe<RefreshTeamsDataSignal>(this, &TeamsController::OnRefreshTeamsData);
    _signal->Subscribe<TeamSideNotificationsUpdatedSignal>(this, &TeamsController::UpdateSideButtonNotifications);
    _signal->Subscribe<TeamEnergyRequestedSignal>(this, &TeamsController::UpdateChatRequestEnergyData);
    BindChat();
    BindCreateTab();
    SetLockedView();
}

bool TeamsController::OnTeamsScreen() const {
    return _currentScreen->Type == UiBlueprintType::Teams;
}

void TeamsController::OnUpdate() {
    if (OnTeamsScreen() && _selectedTabType == TeamsTabType::Chat)
        OnUpdateChat();
}

// Tabs.

void TeamsController::SwitchTab(TeamsTabType type, bool forceFocus, bool closePopup) {
    // Saved before the overwrite, because the bingo fallback depends on the tab being left.
    const TeamsTabType previous = _selectedTabType;
    _selectedTabType = type;
    // Fired before the type is checked, so asking for BingoEvent with no such event running fires
    // twice: once for BingoEvent and once for the tab that replaces it.
    _signal->Fire(TeamsTabChangedSignal{type});

    switch (type) {
    case TeamsTabType::BingoEvent:
        if (!_eventService->IsEventActive(TlEventType::Bingo)) {
            // The nested call does the whole update for the replacement tab, so this one must
            // return instead of drawing again. Chat and MyTeam do not redirect, so the nesting
            // stops there.
            SwitchTab(closePopup && previous != TeamsTabType::Chat ? TeamsTabType::Chat : TeamsTabType::MyTeam);
            return;
        }
        break;
    case TeamsTabType::MyTeam:
        RefreshMemberList();
        ClearParticles();
        break;
    case TeamsTabType::Chat:
        ClearParticles();
        // Stays raised through SetViewDatas and is lowered at the end of the method, so later
        // updates do not ask for another reset.
        _state.TeamChatData->ResetFocus = true;
        UpdateChatRequestEnergyData();
        UpdateChatTabState();
        UpdateLastSeenChatMessageId();
        break;
    default: break;
    }

    UpdateTeamCreateTabState();
    SetViewDatas();
    if (forceFocus)
        ForceFocusReset();
    _state.TeamChatData->ResetFocus = false;
}

void TeamsController::OnTabButtonPressed(const TeamsTabButtonViewData& button) {
    // A press on the tab already open is ignored, so neither the tab signal nor the chat's focus
    // reset is repeated.
    if (!button.Selected)
        SwitchTab(button.Type);
}

// Callers set _selectedTabType first; the flags below are worked out afresh from it and the
// services. What goes into _state for the window has to be written before SetState, while the
// badges, energy data and notifications follow through their own updaters.
void TeamsController::SetViewDatas() {
    const bool hasTeam = _teamsService->HasTeam();
    const bool bingo = _eventService->IsEventActive(TlEventType::Bingo);
    const auto stats = _library->Get<GameStats>();
    // Recorded while the player has a team and not cleared on leaving it, so the Teams tab can
    // still tell a former member from someone who never joined.
    if (hasTeam && stats)
        stats->HasEverJoinedTeam = true;

    const auto button = [this](TeamsTabButtonViewData& data, bool disabled) {
        data.Selected = _selectedTabType == data.Type;
        data.Disabled = disabled;
    };
    // For a player with a team and no bingo event, Chat and MyTeam are enabled while BingoEvent,
    // Teams and Create are disabled. Without a team, Teams and Create are enabled instead. Search
    // is enabled in both cases.
    button(_state.TabButtonBingoEventData, !(hasTeam && bingo));
    button(_state.TabButtonTeamsData, hasTeam);
    button(_state.TabButtonCreateData, hasTeam);
    button(_state.TabButtonChatData, !hasTeam);
    button(_state.TabButtonMyTeamData, !hasTeam);
    button(_state.TabButtonSearchData, false);

    SetJoinRewardTexts();

    _state.TeamTabSwitchData->Selected = _selectedTabType;
    _state.TeamTabSwitchData->BingoEventActive = bingo;
    _state.TeamTabSwitchData->Dirtied.Invoke();

    _state.TabButtonsEmpty->Disabled = hasTeam && bingo;
    _state.TabButtonsEmpty->Dirtied.Invoke();

    TeamsSideButtonsViewData& side = *_state.SideButtonsData;
    // With a team and a bingo event, the side buttons are enabled on the BingoEvent tab alone.
    // With a team but no event they are enabled on whichever tab is selected, and without a team
    // they are disabled.
    side.Disabled = hasTeam && bingo ? _selectedTabType != TeamsTabType::BingoEvent : !hasTeam;
    side.NoBingo = !bingo;
    side.Dirtied.Invoke();

    const bool everJoined = stats && stats->HasEverJoinedTeam;
    switch (_selectedTabType) {
    case TeamsTabType::Search: _state.DescriptionData.Text = Text("SearchTeam"); break;
    case TeamsTabType::Create: _state.DescriptionData.Text = Text("CreateTeam"); break;
    case TeamsTabType::Teams: _state.DescriptionData.Text = everJoined ? Text("JoinTeam") : ""; break;
    default: _state.DescriptionData.Text.clear(); break;
    }
    // The text decides the flag, so a tab without a description, or Teams for a player who never
    // joined one, disables the line.
    _state.DescriptionData.Disabled = _state.DescriptionData.Text.empty();

    SetLockedView();
    SetState(_state);
    if (std::exchange(_updateElements, false) && Window)
        Window->UpdateElements();

    UpdateTeamSideBadges();
    UpdateChatRequestEnergyData();
    UpdateSideButtonNotifications();
}

// The section comes and goes.

void TeamsController::OnSectionScrollDone() {
    if (!OnTeamsScreen())
        return;
    // Spent on the first arrival: a cached team is adopted, otherwise the browse list is
    // requested. The tab that OnMyTeamDataReceived selects is then replaced by the SwitchTab
    // below.
    if (std::exchange(_firstTime, false)) {
        const auto cache = _library->Get<TeamCacheData>();
        if (cache && cache->IsInTeam())
            OnMyTeamDataReceived(true, cache->MyTeamData);
        else
            UpdateTeamsData(_selectedTeamsFilterType, false);
    }
    if (_teamsService->HasTeam()) {
        if (const auto stats = _library->Get<GameStats>())
            stats->HasEverJoinedTeam = true;
        SwitchTab(TeamsTabType::BingoEvent);
        // SwitchTab lowered the flag before it returned, so it is raised again for this second
        // pass over the chat state and lowered once the views are set.
        _state.TeamChatData->ResetFocus = true;
        UpdateChatTabState();
        SetViewDatas();
        _state.TeamChatData->ResetFocus = false;
    } else {
        SwitchTab(TeamsTabType::Teams);
        _shouldAutoJoin = false;
        TryAutoJoinTeam();
        SetViewDatas();
    }
    // Must come before the popup check, which returns at once while the auto-join loader is still
    // enabled.
    HideAutoJoinLoader();
    // What the player can claim is offered as they arrive.
    CheckClaimablePopups();
}

void TeamsController::OnSectionScrollBegin() {
    if (OnTeamsScreen() && _teamsService->HasTeam())
        SwitchTab(TeamsTabType::BingoEvent);
}

void TeamsController::HideAutoJoinLoader() {
    _state.AutoJoinLoaderData->Disabled = true;
    _state.AutoJoinLoaderData->Dirtied.Invoke();
}

void TeamsController::OnUserJoinedTeam(const UserJoinedTeamSignal& signal) {
    // An id of 0 means no team, as it does in OnMyTeamDataReceived.
    if (signal.Team.TeamId == 0)
        return;
    // The signal is only lent by reference, so the controller keeps a copy of its own.
    _myCurrentTeam = std::make_shared<TeamsData>(signal.Team);
    SetMyTeamData(_myCurrentTeam);
    SwitchTab(TeamsTabType::BingoEvent);
}

void TeamsController::OnKicked() {
    // Success with a null team is the route for having no team: no alert is shown, the cached team
    // is cleared and the browse list is requested.
    OnMyTeamDataReceived(true, nullptr);
}

void TeamsController::OnLoadCompleted() {
    if (const auto stats = _library->Get<GameStats>(); stats && _teamsService->HasTeam())
        stats->HasEverJoinedTeam = true;
    if (const auto cache = _library->Get<TeamCacheData>())
        _myCurrentTeam = cache->MyTeamData;
    HideAutoJoinLoader();
    SetLockedView();
}

void TeamsController::OnApplicationPausing(const ApplicationPausingSignal& signal) {
    // Only a return after more than 3 seconds goes on: a pause of 2 seconds is ignored, while one
    // of 10 requests the history log if the player has a team. A missing duration is treated like
    // a short pause.
    if (signal.Pausing || !signal.SinceLastPause || signal.SinceLastPause->TotalSeconds() <= 3)
        return;
    if (!_teamsService->HasTeam())
        return;
    if (const auto me = _library->Get<MeUserData>())
        _teamsService->GetTeamHistoryLog(me->TeamId);
}

// The player's team.

void TeamsController::OnMyTeamDataReceived(bool success, std::shared_ptr<TeamsData> team) {
    // The loader goes off before the result is examined, so a failure shows its alert without it
    // and leaves the selected tab and team as they were.
    SetBigLoader(false);
    if (!success) {
        _alertService->GeneralServerError();
        return;
    }
    if (team && team->TeamId != 0) {
        // Assigned directly instead of through SwitchTab, so this fires no TeamsTabChangedSignal;
        // the SetViewDatas at the end applies the choice.
        _selectedTabType = TeamsTabType::MyTeam;
        SetMyTeamData(team);
    } else {
        _selectedTabType = TeamsTabType::Teams;
        _teamsService->ClearMyTeamCache();
        // The loader that was just switched off comes back for the browse list, unless an
        // automatic join is loading.
        SetBigLoader(true);
        UpdateTeamsData(_selectedTeamsFilterType, true);
    }
    UpdateTeamCreateTabState();
    UpdateChatTabState();
    SetViewDatas();
}

void TeamsController::ClearMyTeamData() {
    _state.TabMyTeamData->MyTeamEntryData.clear();
    _myCurrentTeam = nullptr;
    _selectedTabType = TeamsTabType::Teams;
    // Asks the next SetViewDatas for one call to the window's UpdateElements; that method resets
    // the flag as it reads it.
    _updateElements = true;
    UpdateTeamsData(_selectedTeamsFilterType, true);
    _teamsService->UpdateEnergyRequestState(false);
    SetViewDatas();
}

// The locked notice.

void TeamsController::SetLockedView() {
    // The text and the ticket threshold are read afresh on each call, so calling this again is
    // enough to bring the notice up to date.
    _state.TeamsLockedData->UnlockText =
        CompositeFormat(Text("YouNeedToCollectXTickets"), _teamsSettings->UnlockTeamsTickets);
    _state.TeamsLockedData->Disabled = _teamsService->IsTeamsUnlocked();
    _state.TeamsLockedData->Dirtied.Invoke();
}

void TeamsController::CheckIfTeamUnlocked() {
    SetLockedView();
    // The order matters: while teams are locked the exchange is not reached and the flag stays
    // raised. The first check that finds them unlocked spends it and unsubscribes, and later
    // checks do not unsubscribe again.
    if (_teamsService->IsTeamsUnlocked() && std::exchange(_unlockListening, false))
        _signal->Unsubscribe<VillageLevelIncreasedSignal>(this);
}

// The side.

void TeamsController::UpdateSideButtonNotifications() {
    // The chat tab carries its own unread count, and comparing first avoids invoking Dirtied when
    // the number has not changed.
    if (_selectedTabType == TeamsTabType::Chat && _state.TeamChatData &&
        _state.TeamChatData->DirectMessageData.Notifications != _directMessages->UnreadMessageCount) {
        _state.TeamChatData->DirectMessageData.Notifications = _directMessages->UnreadMessageCount;
        _state.TeamChatData->Dirtied.Invoke();
    }
    if (_selectedTabType != TeamsTabType::BingoEvent)
        return;
    std::string pleas, energy, unread, online;
    _teamsService->GetFooterNotifications(pleas, energy, unread, online);
    TeamsSideButtonNotificationViewData& bubbles = *_state.SideButtonsData->NotificationData;
    // Pleas take precedence over unread messages: with pleas "2" and unread "5" the bubble shows
    // "2". It is disabled only when both are empty.
    bubbles.ChatNotifData = {pleas.empty() ? unread : pleas, pleas.empty() && unread.empty()};
    const int messages = _directMessages->UnreadMessageCount;
    // The number is written even when there is nothing to show: 0 gives a disabled "0", while 3
    // gives an enabled "3".
    bubbles.DmNotifData = {std::to_string(messages), messages < 1};
    bubbles.MembersNotifData = {online, online.empty()};
    bubbles.Dirtied.Invoke();
}

void TeamsController::UpdateTeamSideBadges() {
    UpdateTournamentBadges();
    UpdateChestBadge();
    UpdateGiftBadge();
}

void TeamsController::UpdateTournamentBadges() {
    auto& active = *_state.ActiveTournamentData;
    // The getter fills ViewData and also reports whether there is a badge, so a false result
    // disables the view. The chest and gift badges follow the same pattern.
    active.Disabled = !_teamTournament->GetTournamentBadgeView(active.ViewData);
    active.Dirtied.Invoke();
    auto& claimed = *_state.ClaimedTournamentData;
    claimed.Disabled = !_teamTournament->GetEndedTournamentBadge(claimed.ViewData);
    claimed.Dirtied.Invoke();
}

void TeamsController::UpdateChestBadge() {
    auto& chest = *_state.TeamChestData;
    chest.Disabled = !_teamEvents->GetTeamChestBadgeData(chest.ViewData);
    chest.Dirtied.Invoke();
}

void TeamsController::UpdateGiftBadge() {
    auto& gift = *_state.TeamGiftData;
    gift.Disabled = !_teamsService->GetTeamFreeGiftBadgeData(gift.ViewData);
    gift.Dirtied.Invoke();
}

void TeamsController::ClearParticles() {
    _state.ClearParticles->Clear = true;
    _state.ClearParticles->Dirtied.Invoke();
}

void TeamsController::ForceFocusReset() {
    _state.TeamChatData->ResetFocus = true;
    // Listeners have to run while the flag is up, so the invocation sits between raising and
    // lowering it.
    _state.TeamChatData->UpdateState.Invoke();
    _state.TeamChatData->ResetFocus = false;
}

void TeamsController::SetBigLoader(bool loading) {
    // Disabled is the inverse of showing: false as the argument disables the loader, and true
    // enables it only if no automatic join is loading, which has a loader of its own.
    _state.BigLoaderViewData->Disabled = loading ? _autoJoinLoading : true;
    _state.BigLoaderViewData->Dirtied.Invoke();
}

void TeamsController::CheckClaimablePopups() {
    if (!OnTeamsScreen() || !_state.AutoJoinLoaderData->Disabled)
        return;
    // Tried in this order, and the first to report true ends the check, so a later offer waits for
    // another call.
    if (_teamTournament->TryShowTeamTournament())
        return;
    if (_teamEvents->TryCheckTeamEventRewards())
        return;
    _teamsService->TryShowTeamJoinReward();
}

// Window events.

void TeamsController::OnMyTeamInfoPressed() {
    // The popup is given the service's cached team, not the controller's _myCurrentTeam.
    _orchestrator->Open<MyTeamInfoController>(_teamsService->GetMyTeamCache());
}

void TeamsController::OnDirectMessagesPressed() {
    _orchestrator->Open<DirectMessageHistoryController>();
}

void TeamsController::OnFreeGiftPressed() {
    _orchestrator->Open<TeamGiftClaimController>();
}
