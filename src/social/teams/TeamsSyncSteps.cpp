#include "data/Library.h"
#include "data/ProfileData.h"
#include "engine/di/Container.h"
#include "engine/json/JsonMapper.h"
#include "net/sync/SyncSteps.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamEventsLoader.h"
#include "social/teams/TeamsData.h"

namespace {

/// What the full answer's "TeamsInfo" tells of the player's team.
struct TeamsInfoAnswer {
    /// The player's team with its history: a team whose id is 0 without one.
    std::shared_ptr<TeamsData> MyTeamData;
    /// Invitations to teams that came while the player was away.
    std::vector<TeamInviteReceivedRequest> OfflineTeamInvites;
    /// The team tournaments that the answer announces.
    std::vector<TeamTournamentInfo> TeamTournaments;
};

/// The team of "Team", with the members and the logs of the block itself.
std::shared_ptr<TeamsData> ParseTeamsData(const Json& teamsInfo) {
    auto team = std::make_shared<TeamsData>(FromJson<TeamsData>(teamsInfo["Team"]));
    *team->Members = TeamsDataReaders::ReadMembers(teamsInfo["Members"], team.get());
    *team->ChatMessages = TeamHistoryData::ReadPlain(teamsInfo).ChatMessages;
    return team;
}

/// Only the inviter's id, names and experience are read.
std::vector<TeamInviteReceivedRequest> ParseOfflineTeamInvites(const Json& teamsInfo) {
    std::vector<TeamInviteReceivedRequest> invites;
    for (const Json& item : teamsInfo["Invites"].Items()) {
        TeamInviteReceivedRequest invite;
        invite.Id = item["Id"].TryLong();
        invite.Team.TeamId = item["Team"]["TeamId"].TryLong();
        invite.Team.Name = item["Team"]["Name"].TryString();
        invite.Team.Badge = item["Team"]["Badge"].TryString();
        const Json& inviter = item["Inviter"];
        invite.Inviter.UserId = inviter["UserId"].TryString();
        invite.Inviter.FbId = inviter["FbId"].TryString();
        invite.Inviter.Name = inviter["Name"].TryString();
        invite.Inviter.Experience = inviter["Experience"].TryInt();
        invites.push_back(std::move(invite));
    }
    return invites;
}

std::shared_ptr<void> ReadTeamsInfo(const Json& teamsInfo) {
    auto answer = std::make_shared<TeamsInfoAnswer>();
    answer->MyTeamData = ParseTeamsData(teamsInfo);
    answer->OfflineTeamInvites = ParseOfflineTeamInvites(teamsInfo);
    for (const Json& tournament : teamsInfo["TeamTournaments"].Items())
        answer->TeamTournaments.push_back(FromJson<TeamTournamentInfo>(tournament));
    return answer;
}

/// The team and what came for it while the player was away belong to the server, so they replace the saved ones.
void TeamsInfoIntoProfile(const SyncContext& sync) {
    const auto& answer = *sync.ReadAs<TeamsInfoAnswer>();
    ProfileData& profile = sync.Profile;
    if (!profile.Part<TeamCacheData>())
        profile.SetPart(std::make_shared<TeamCacheData>());
    const auto teams = profile.Part<TeamCacheData>();
    teams->MyTeamData = answer.MyTeamData ? answer.MyTeamData : std::make_shared<TeamsData>();
    teams->OfflineTeamInvites = answer.OfflineTeamInvites;
    teams->TournamentInfos = answer.TeamTournaments;
}

} // namespace

REGISTER_SYNC_STEP(100, {.Key = "TeamsInfo", .Read = &ReadTeamsInfo, .IntoProfile = &TeamsInfoIntoProfile});
REGISTER_SYNC_STEP(300, {.Key = "TeamsInfo", .IntoProfile = [](const SyncContext& sync) {
                             TeamEventsLoader::Load(sync.Services.Resolve<Library>(), sync.Value["TeamEvents"]);
                         }});
