/*
 * Turns a team into the rows a screen shows, and answers who a user id belongs to and what that
 * user may do. Checks of the player's role end in HasRole, which reads the player's own cached
 * team through FindMember. The row builder uses those answers for the kick buttons, and also
 * writes totals and the player's fresh figures back into the team it is given. User lookups go
 * from the nearest source outwards: the player, the team, past users, and last a blank user.
 */
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/BingoEventRecords.h"
#include "economy/experience/PlayerExperienceData.h"
#include "economy/experience/PlayerExperienceService.h"
#include "events/core/EventService.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoEventService.h"

#include <algorithm>

// The rows of a member list, roles, and players looked up by id.

TeamMemberEntryList TeamsService::PopulateTeamMembersData(TeamsData& team) {
    // An empty list returns before the totals are touched, so NumTickets and TotalMembers keep
    // their old values.
    if (team.Members->empty())
        return {};
    // While the bingo runs, the rows show each member's calls.
    const bool bingo = _eventService->IsEventActive(TlEventType::Bingo);
    const BingoEventProgressData* progress = bingo ? _bingo->Progress() : nullptr;
    const auto bingoCache = _bingo->Cache();
    const auto me = _library->Get<MeUserData>();
    const auto currencies = _library->Get<Currencies>();
    const std::string myId = me ? me->UserId() : "";
    // The loop adds to this, so without the reset a second call on the same team would turn 500
    // tickets into 1000.
    team.NumTickets = 0;
    const bool owner = IsOwner(), admin = IsAdmin();

    TeamMemberEntryList rows;
    for (TeamMemberData& member : *team.Members) {
        if (member.Role == TeamMemberRole::WantsToJoin)
            continue;
        const bool own = member.UserData->UserId() == myId;
        const int tickets = own && currencies ? currencies->Tickets : member.Tickets;
        if (own && me) {
            member.UserData->TeamId = me->TeamId;
            member.UserData->AvatarBadgeId = me->AvatarBadgeId;
        }
        auto entry = std::make_shared<TeamMemberEntryViewData>();
        TeamMemberEntryViewData& row = *entry;
        row.User = member.UserData;
        // The player's own figures are the wallet's, which may be ahead of the server's record.
        row.UserFrameData = _userFrames->Of(own && me ? std::shared_ptr<UserData>(me) : member.UserData);
        row.UserFrameData->DontClearOnDisable = own;
        const auto level = _playerExperience->GetExperienceData(own && currencies ? currencies->PlayerExperience
                                                                                  : member.UserData->PlayerExperience);
        row.PlayerLevel = level ? level->Level : 0;
        row.TicketCount = tickets;
        row.HelpCount = member.Donations;
        row.Me = own;
        row.Role = member.Role;
        row.Online = own || member.IsOnline();
        row.LastSeen = member.LastSeen;
        row.CallsEnabled = bingo;
        row.CallsCount = 0;
        // The player's calls come from the bingo cache, the others' from Contributors, where a
        // missing id counts as 0. Outside the bingo progress is null and the count stays 0.
        if (own && bingo && bingoCache) {
            row.CallsCount = static_cast<int>(bingoCache->MyEventPoints);
        } else if (progress) {
            const auto calls = progress->Contributors.find(member.UserData->UserId());
            row.CallsCount = calls == progress->Contributors.end() ? 0 : calls->second;
        }
        const bool sameTeam = me && me->TeamId == team.TeamId;
        // IsOwner and IsAdmin speak of the player's own team, so sameTeam keeps the button off
        // when another team is shown. An owner may kick anyone else; an admin may kick neither
        // admins nor the owner.
        row.KickButton =
            !own && sameTeam &&
            (owner || (admin && member.Role != TeamMemberRole::Admin && member.Role != TeamMemberRole::Owner));
        rows.push_back(std::move(entry));
        team.NumTickets += tickets;
    }
    team.TotalMembers = static_cast<int>(team.Members->size());
    return SortAndUpdatePositions(std::move(rows));
}

TeamMemberEntryList TeamsService::SortAndUpdatePositions(TeamMemberEntryList rows) {
    // The sort is stable, so equal tickets keep their order yet get different places: 50, 80, 50
    // become 80 at 1, the first 50 at 2 and the second at 3.
    std::ranges::stable_sort(rows, std::greater<>(), [](const auto& row) { return row->TicketCount; });
    for (size_t index = 0; index < rows.size(); ++index)
        rows[index]->Position = static_cast<int>(index) + 1;
    return rows;
}

bool TeamsService::SortMembersByActivity(const std::vector<TeamMemberData>& members,
                                         std::vector<TeamMemberData>& sortedMembers) {
    sortedMembers = members;
    std::ranges::stable_sort(sortedMembers, [](const TeamMemberData& a, const TeamMemberData& b) {
        // Being online outweighs LastSeen: an offline member seen at 900 comes after online
        // members seen at 500 and 100, in that order.
        if (a.IsOnline() != b.IsOnline())
            return a.IsOnline();
        return a.LastSeen > b.LastSeen;
    });
    return !sortedMembers.empty();
}

bool TeamsService::HasRole(const std::string& userId, TeamMemberRole role) const {
    const TeamMemberData* member = FindMember(userId);
    return member && member->Role == role;
}

bool TeamsService::IsOwner() const {
    return IsOwner(MyUserId());
}

bool TeamsService::IsOwner(const std::string& userId) const {
    return HasRole(userId, TeamMemberRole::Owner);
}

bool TeamsService::IsAdmin() const {
    return IsAdmin(MyUserId());
}

bool TeamsService::IsAdmin(const std::string& userId) const {
    return HasRole(userId, TeamMemberRole::Admin);
}

bool TeamsService::TeamIsOpenOrIsAdminOrOwner() const {
    // HasTeam must stay first, because the cache and the team are dereferenced right after it.
    return HasTeam() && (Cache()->MyTeamData->Type == TeamJoinType::Open || IsOwner() || IsAdmin());
}

bool TeamsService::WillTheTeamBeLeftLeaderlessIfILeave() const {
    const auto cache = Cache();
    if (!cache || !cache->MyTeamData || cache->MyTeamData->Members->size() <= 1)
        return false;
    const std::string me = MyUserId();
    if (!IsOwner(me) && !IsAdmin(me))
        return false;
    // An owner who leaves one admin behind gives false; an owner among plain members gives true.
    return std::ranges::none_of(*cache->MyTeamData->Members, [&](const TeamMemberData& member) {
        return member.UserData->UserId() != me &&
               (member.Role == TeamMemberRole::Admin || member.Role == TeamMemberRole::Owner);
    });
}

bool TeamsService::GetTeamMemberById(const std::string& userId, std::shared_ptr<UserData>& data) const {
    // Cleared first, so a failed lookup cannot leave the caller with an earlier user.
    data = nullptr;
    if (!HasTeam())
        return false;
    if (const TeamMemberData* member = FindMember(userId))
        data = member->UserData;
    return data != nullptr;
}

bool TeamsService::CheckIfUserInMyTeam(const std::string& userId) const {
    return HasTeam() && FindMember(userId) != nullptr;
}

std::shared_ptr<UserData> TeamsService::GetUserDataById(const std::string& userId, bool returnNullIfNotFound) const {
    if (userId.empty())
        return nullptr;
    if (const auto me = _library->Get<MeUserData>(); me && me->UserId() == userId)
        return me;
    if (std::shared_ptr<UserData> member; GetTeamMemberById(userId, member))
        return member;
    if (const auto past = PastUsers.find(userId); past != PastUsers.end())
        return past->second;
    // With false, an unknown id still yields an object that holds just the id, which lets
    // GetUserFbIdById read FbId without a null check.
    return returnNullIfNotFound ? nullptr : std::make_shared<UserData>(userId);
}

std::optional<std::string> TeamsService::GetUserFbIdById(const std::string& userId) const {
    // GetUserDataById returns null for an empty id even when asked not to, so this must come
    // before the dereference.
    if (userId.empty())
        return std::nullopt;
    return GetUserDataById(userId, false)->FbId;
}
