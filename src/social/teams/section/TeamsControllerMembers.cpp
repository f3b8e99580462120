// The member list of the player's team, on the teams screen.

#include "data/GameStats.h"
#include "data/Library.h"
#include "economy/Currencies.h"
#include "engine/base/Format.h"
#include "social/friends/MeUserData.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/section/TeamsController.h"

#include <algorithm>

void TeamsController::SetMyTeamData(std::shared_ptr<TeamsData> team) {
    if (!team)
        return;
    _myCurrentTeam = team;
    MyTeamViewData& tab = *_state.TabMyTeamData;

    if (!_teamsService->HasTeam()) {
        // Just joined: the player is a member already, though the team's record does not say so yet.
        auto me = std::make_shared<UserData>();
        if (const auto player = _library->Get<MeUserData>()) {
            me = std::make_shared<UserData>(static_cast<const UserData&>(*player));
            me->SetName(player->Name());
        }
        const auto currencies = _library->Get<Currencies>();
        me->Tickets = currencies ? currencies->Tickets : 0;
        ++team->TotalMembers;
        team->Members->push_back({.UserData = me, .Tickets = me->Tickets, .Role = TeamMemberRole::Member});
        if (_gameStats)
            _gameStats->HasEverJoinedTeam = true;
    }
    std::vector<TeamMemberEntryViewData> entries = _teamsService->PopulateTeamMembersData(*team);
    _teamsService->UpdateMyTeam(team);
    const int online = static_cast<int>(std::ranges::count(entries, true, &TeamMemberEntryViewData::Online));
    // TODO(teams): MyTeamEntryData, the rows: a title of "Online:", the online members without their ranks, a title
    // of "Members", and every member

    tab.HasTeam = true;
    tab.TeamName = team->Name;
    tab.MemberCount = Format("{}/50", std::clamp(team->TotalMembers, 0, 50));
    if (const auto cached = _teamsService->GetMyTeamCache(); cached && _teamsService->HasTeam()) {
        tab.OnlineData->Text = Format("{}/{}", online, std::clamp(cached->TotalMembers, 0, 50));
        tab.OnlineData->Disabled = false;
        tab.OnlineData->Dirtied.Invoke();
    }
    tab.Dirtied.Invoke();
}

void TeamsController::RefreshMemberList() {
    if (_myCurrentTeam && _myCurrentTeam->Members)
        SetMyTeamData(_myCurrentTeam);
}
