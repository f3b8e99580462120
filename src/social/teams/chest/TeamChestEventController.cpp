/*
 * Runs the window of a team chest: it gathers progress, rewards and ranked members into _state and
 * pushes that to the window. Open checks for a team and an identifier before anything is shown;
 * SetViews then builds the full state on opening and after each team event update. Between those,
 * OnUpdate changes only the countdown and dismisses the window once the event is over. OnClose
 * looks for rewards to claim, unless OpenReward has already led the player to the claim popup.
 */
#include "social/teams/chest/TeamChestEventController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "events/core/TeamChestEventRecords.h"
#include "net/Countdown.h"
#include "shell/alerts/AlertController.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/chest/TeamChestClaimController.h"
#include "social/teams/chest/TeamEventService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(TeamChestEventController);
REGISTER_WINDOW_KIND(TeamChestEvent, {.PopupRank = 97, .TapOutsideCloses = false});

std::string TeamChestEventController::ShortName(const std::string& name) {
    // Counts characters, not bytes, so a multibyte letter is never split. A name of 13 characters
    // stays whole; one of 14 becomes its first 13 and "..", which is 15 in all.
    return Utf8::Length(name) > NameLength ? std::string(Utf8::Prefix(name, NameLength)) + ".." : name;
}

void TeamChestEventController::Open(const std::any& parameters) {
    if (!_teams->HasTeam()) {
        _alerts->ShowAlert(Localize("EventErrorNoTeam"), AlertType::Error);
        Dismiss();
        return;
    }
    // Cleared for each opening: a _justEnded left from the last event would stop OnUpdate from
    // closing this one.
    _justEnded = false;
    _checkRewardsOnClose = true;
    _eventIdentifier = -1;
    // The pointer form of any_cast gives null instead of throwing when the parameter is not an
    // int. The identifier then stays -1 and the window is dismissed below.
    if (const int* identifier = std::any_cast<int>(&parameters))
        _eventIdentifier = *identifier;
    if (_eventIdentifier == -1) {
        Dismiss();
        return;
    }
    WiredController::Open(parameters);
}

void TeamChestEventController::OnWindowBound() {
    _signal->Subscribe<IHaveBeenKickedFromTeamSignal>(this, &TeamChestEventController::ClosePopup);
    _signal->Subscribe<AfterTeamEventUpdatedSignal>(this, [this] {
        // The subscription does not depend on the window being open, so an update can arrive while
        // it is closed and must not draw then.
        if (IsOpen())
            SetViews();
    });
    On("CLOSE", &TeamChestEventController::ClosePopup);
    On(TeamChestEventView::OpenTeamChest, &TeamChestEventController::OpenReward);
    On(TeamMemberEventEntry::OpenUserInfo, &TeamChestEventController::OpenPlayerInfo);
}

void TeamChestEventController::SetViews() {
    const int progress = _teamEvents->GetEventProgress(_eventIdentifier);
    const int target = _teamEvents->GetEventMaxProgress(_eventIdentifier);
    const auto team = _teams->GetMyTeamCache();
    TeamChestEventViewData& chest = _state.EventData;
    chest.Title = Localize("TeamChest", "<#FFFFFF>", "<#FFFFFF>");
    chest.MaxProgress = target;
    // A chest without a target shows full rather than dividing by nothing.
    chest.Percentage =
        target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.f, 1.f) : 1.f;
    // The text keeps the raw progress: 120 of 100 reads "120/100" while the bar stops at 1.
    chest.Progress = Format("{}/{}", progress, target);
    chest.TeamName = team ? team->Name : "";
    chest.TeamBadgeData.BadgeId = team ? team->BadgeId : 0;
    chest.RewardData =
        TeamEventService::CreateRewardViewDatas(_teamEvents->GetTeamEventRewards(_eventIdentifier), false);
    _state.TeamMemberDatas = team ? GetTeamEntries(*team->Members) : decltype(_state.TeamMemberDatas)();
    UpdateEventTime();
    // A claimable chest passes false to the completed view and true to the active one. A claimed
    // chest that can no longer be claimed passes true to both, and a chest still running passes
    // true to completed and false to active.
    const bool claimable = _teamEvents->CanClaimTeamEvent(_eventIdentifier);
    _state.CompletedStateData = EmptyViewViewData(!claimable);
    _state.ActiveStateData = EmptyViewViewData(claimable || _teamEvents->IsEventClaimed(_eventIdentifier));
    SetState(_state);
}

std::vector<std::shared_ptr<TeamMemberEventEntryViewData>>
TeamChestEventController::GetTeamEntries(const std::vector<TeamMemberData>& members) const {
    // Stays null if no progress is found. Every row then keeps 0 points, as does a member who is
    // not among the contributors.
    const TeamChestEventProgressData* progress = nullptr;
    _teamEvents->GetProgressData(_eventIdentifier, progress);
    const auto me = _library->Get<MeUserData>();
    // Read once, so that every row's time since last seen is measured from the same moment.
    const DateTime now = ServerTime::Now();
    std::vector<std::shared_ptr<TeamMemberEventEntryViewData>> rows;
    for (const TeamMemberData& member : members) {
        auto row = std::make_shared<TeamMemberEventEntryViewData>();
        const std::string userId = member.UserData->UserId();
        if (progress)
            if (const auto points = progress->Contributors.find(userId); points != progress->Contributors.end())
                row->PointsCount = points->second;
        row->Me = me && me->UserId() == userId;
        row->Name = ShortName(member.UserData->GetName());
        row->Role = member.Role;
        row->Online = member.IsOnline();
        row->LastSeen = DateTimeExtensions::ToPrettyTimeString(now - member.LastSeen, true) + " " + Localize("Ago");
        // The player's own row takes its frame from the library's own record, the other rows from
        // the member list.
        row->UserFrameData = _userFrames->Of(row->Me && me ? std::static_pointer_cast<UserData>(me) : member.UserData);
        rows.push_back(std::move(row));
    }
    // Most points first, and equal points keep the team's order. Members with 5, 9 and 5 points
    // get positions 2, 1 and 3: a tie does not share a position.
    std::ranges::stable_sort(rows, std::greater<>(), [](const auto& row) { return row->PointsCount; });
    for (size_t index = 0; index < rows.size(); ++index)
        rows[index]->Position = static_cast<int>(index) + 1;
    return rows;
}

void TeamChestEventController::UpdateEventTime() {
    const TimeSpan left = Countdown::Left(_teamEvents->GetEventEnd(_eventType));
    _state.EventTimeData->Time = Localize("EndsIn", DateTimeExtensions::ToShortTimeString(left));
    // The time is changed inside the object that the window already holds, so the view has to be
    // told; SetState is not needed for it.
    _state.EventTimeData->Dirtied.Invoke();
}

void TeamChestEventController::OnUpdate() {
    // The flag is swapped only once the end has passed, so Dismiss is called once. If the window
    // is still updated after that, only the time is refreshed.
    if (ServerTime::Now() >= _teamEvents->GetEventEnd(_eventType) && !std::exchange(_justEnded, true)) {
        Dismiss();
        return;
    }
    UpdateEventTime();
}

void TeamChestEventController::OpenReward() {
    // A press before the chest can be claimed does nothing.
    if (!_teamEvents->CanClaimTeamEvent(_eventIdentifier))
        return;
    // Must be cleared before the next call, which closes this window: OnClose reads the flag and
    // would otherwise check for rewards while the claim popup is opening.
    _checkRewardsOnClose = false;
    _orchestrator->OpenAndClose<TeamChestClaimController, TeamChestEventController>(_eventIdentifier);
}

void TeamChestEventController::OnClose() {
    if (_checkRewardsOnClose)
        _teamEvents->TryCheckTeamEventRewards();
}

void TeamChestEventController::OpenPlayerInfo(const std::shared_ptr<TeamMemberEventEntryViewData>& row) {
    // A row can lack a frame or a user, and then there is no profile to open.
    if (row && row->UserFrameData && row->UserFrameData->User)
        _orchestrator->Open<UserInfoController>(UserDataOfAStranger{row->UserFrameData->User});
}
