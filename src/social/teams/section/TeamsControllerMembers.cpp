// The member list of the player's team, on the teams screen.

#include "core/text/CompositeFormat.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Format.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/members/TeamMemberEntry.h"
#include "social/teams/section/TeamsController.h"
#include "ui/dialogs/SimpleConfirmDialogController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

namespace {

std::string MemberText(std::string_view key) {
    return Localization::Instance().GetValue(key);
}

TeamMemberRowViewData TitleRow(std::string title) {
    return {.Type = TeamMemberRowViewData::RowType::Title, .Title = std::move(title)};
}

TeamMemberRowViewData MemberRow(std::shared_ptr<TeamMemberEntryViewData> entry) {
    return {.Type = TeamMemberRowViewData::RowType::Member, .MemberData = std::move(entry)};
}

} // namespace

// Every change to the member list ends here and rebuilds the tab's rows and counts from scratch.
// The shared pointer is kept, not copied, so what MakeRows adds to the team also shows in
// _myCurrentTeam.
void TeamsController::SetMyTeamData(std::shared_ptr<TeamsData> team) {
    if (!team)
        return;
    _myCurrentTeam = team;
    MyTeamViewData& tab = *_state.TabMyTeamData;
    tab.MyTeamEntryData.clear();

    int online = 0;
    // MakeRows has to run before the counts below are read. It raises online from 0, and it may
    // add the player to the team, so a record that came with 12 members can show "13/50".
    tab.MyTeamEntryData = MakeRows(team, online);
    tab.HasTeam = true;
    tab.TeamName = team->Name;
    tab.BadgeData = {team->BadgeId, false};
    // The clamp keeps the text within the limit: a total of 53 gives "50/50" and a negative one
    // "0/50".
    tab.MemberCount = Format("{}/50", std::clamp(team->TotalMembers, 0, 50));
    // The total here comes from the service's cache, not from team, and is read after MakeRows has
    // called UpdateMyTeam. With no cached team the online text keeps its former value.
    if (const auto cached = _teamsService->GetMyTeamCache(); cached && _teamsService->HasTeam()) {
        tab.OnlineData->Text = Format("{}/{}", online, std::clamp(cached->TotalMembers, 0, 50));
        tab.OnlineData->Disabled = false;
        tab.OnlineData->Dirtied.Invoke();
    }
    tab.Dirtied.Invoke();
}

// More than a builder of rows: it can append the player to team, and it hands team to the service.
// The Members list must exist, as it is dereferenced without a test. onlineCount is added to, not
// reset, so the caller starts it at 0.
std::vector<TeamMemberRowViewData> TeamsController::MakeRows(const std::shared_ptr<TeamsData>& team, int& onlineCount) {
    const auto player = _library->Get<MeUserData>();
    const auto listed = [&] {
        return player && std::ranges::any_of(*team->Members, [&](const TeamMemberData& member) {
                   return member.UserData && member.UserData->UserId() == player->UserId();
               });
    };
    // Just joined: the player is a member, though the record that the join began from does not say so. The hub's
    // news of the join, and the team's record that follows it, may come before the join's own answer.
    if (!_teamsService->HasTeam() || !listed()) {
        auto me = std::make_shared<UserData>();
        if (player) {
            // Copies the UserData part of the player's record into an object of its own. A later
            // rename does not reach that copy, so OnUserDataUpdated writes the name into the rows.
            me = std::make_shared<UserData>(static_cast<const UserData&>(*player));
            me->SetName(player->Name());
        }
        const auto currencies = _library->Get<Currencies>();
        me->Tickets = currencies ? currencies->Tickets : 0;
        ++team->TotalMembers;
        team->Members->push_back({.UserData = me,
                                  .Tickets = me->Tickets,
                                  .Role = _isCreating ? TeamMemberRole::Owner : TeamMemberRole::Member});
        if (const auto stats = _library->Get<GameStats>())
            stats->HasEverJoinedTeam = true;
    }
    // Runs after the player may have been appended, so that the new member is among the entries.
    const TeamMemberEntryList entries = _teamsService->PopulateTeamMembersData(*team);
    _teamsService->UpdateMyTeam(team);

    std::vector<TeamMemberRowViewData> rows;
    rows.push_back(TitleRow(MemberText("Online") + ":"));
    for (const auto& entry : entries)
        if (entry->Online) {
            // An online member has a row in both blocks. NoPosition is set on a copy, since
            // setting it on the shared entry would change the row under "Members" too. Three
            // entries with two online give 1 + 2 + 1 + 3 = 7 rows.
            auto copy = std::make_shared<TeamMemberEntryViewData>(*entry);
            copy->NoPosition = true;
            rows.push_back(MemberRow(std::move(copy)));
            ++onlineCount;
        }
    rows.push_back(TitleRow(MemberText("Members")));
    for (const auto& entry : entries)
        rows.push_back(MemberRow(entry));
    return rows;
}

void TeamsController::RefreshMemberList() {
    if (_myCurrentTeam && _myCurrentTeam->Members)
        SetMyTeamData(_myCurrentTeam);
}

// Removing the id before adding it turns a repeated signal into a replacement: the list keeps one
// entry for that user, with the newer data. The total is then counted afresh from the list.
void TeamsController::OnMemberAdded(const TeamMemberAddedSignal& signal) {
    if (!_myCurrentTeam || !_myCurrentTeam->Members)
        return;
    RemoveMember(signal.Member.UserData->UserId());
    _myCurrentTeam->Members->push_back(signal.Member);
    _myCurrentTeam->TotalMembers = static_cast<int>(_myCurrentTeam->Members->size());
    SetMyTeamData(_myCurrentTeam);
}

void TeamsController::OnMemberRemoved(const TeamMemberRemovedSignal& signal) {
    if (!_myCurrentTeam || !_myCurrentTeam->Members)
        return;
    // The chat still names the one who left.
    const auto& members = *_myCurrentTeam->Members;
    // The lookup has to come before RemoveMember, which erases the entry that leaving points at.
    // An id that is not in the list is still recorded, with a null user.
    const auto leaving = std::ranges::find_if(
        members, [&](const TeamMemberData& member) { return member.UserData->UserId() == signal.UserId; });
    _teamsService->PastUsers[signal.UserId] = leaving == members.end() ? nullptr : leaving->UserData;
    RemoveMember(signal.UserId);
    _myCurrentTeam->TotalMembers = static_cast<int>(_myCurrentTeam->Members->size());
    SetMyTeamData(_myCurrentTeam);
}

void TeamsController::OnJoinRequestDenied(const TeamMemberJoinRequestDeniedSignal& signal) {
    if (!_myCurrentTeam || !_myCurrentTeam->Members)
        return;
    RemoveMember(signal.UserId);
    _myCurrentTeam->TotalMembers = static_cast<int>(_myCurrentTeam->Members->size());
    SetMyTeamData(_myCurrentTeam);
}

// Erases whatever entries carry the id, and does nothing for an unknown one. The callers have
// already checked that the team and its list exist.
void TeamsController::RemoveMember(const std::string& userId) {
    std::erase_if(*_myCurrentTeam->Members,
                  [&](const TeamMemberData& member) { return member.UserData->UserId() == userId; });
}

// Renames the player in the rows as they stand, without a rebuild. Title rows have no MemberData
// and are passed over. The loop runs on after a match because an online player has two rows.
void TeamsController::OnUserDataUpdated() {
    const auto me = _library->Get<MeUserData>();
    if (!me)
        return;
    for (const TeamMemberRowViewData& row : _state.TabMyTeamData->MyTeamEntryData)
        if (row.MemberData && row.MemberData->Me && row.MemberData->User)
            row.MemberData->User->SetName(me->Name());
    _state.TabMyTeamData->Dirtied.Invoke();
}

void TeamsController::OnOpenUserInfo(const Ref<TeamMemberEntry>& entry) {
    if (entry)
        _orchestrator->Open<UserInfoController>(entry);
}

void TeamsController::OnKickPressed(const Ref<TeamMemberEntry>& entry) {
    if (!entry || !entry->State || !entry->State->User)
        return;
    // The id is copied because the answer comes later, when the entry may show another member or
    // be gone. The list is not touched here; OnMemberRemoved does that.
    const std::string userId = entry->State->User->UserId();
    _orchestrator->Open<SimpleConfirmDialogController>(SimpleConfirmDialogController::PackedParams{
        .Text = CompositeFormat(MemberText("ReallyKickMemberX"), entry->State->User->GetName()),
        .CallbackYes = WeakCallback(this, [this, userId] { _connection->BanFromTeam({.UserId = userId}, {}); }),
        .CallbackNo = {}});
}
