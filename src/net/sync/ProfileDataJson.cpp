#include "net/sync/ProfileDataJson.h"

#include "engine/json/JsonMapper.h"
#include "social/teams/TeamsData.h"

namespace {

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

} // namespace

bool ProfileDataJson::ReadJson(const Json& json) {
    if (!json.IsObject())
        throw JsonError("The profile answer is no object");
    NoData = json.Has("no_data");
    // Every other answer names the player. Without that it is damaged, and would cost the player their identity.
    if (!NoData && (!json["UserId"].IsString() || json["UserId"].TryString().empty()))
        throw JsonError("The profile answer names no player");
    Answer = json;
    AudienceTypes = ProfileDataExtension::ParseAudienceType(json);

    auto m = JsonMapper::Reading(json);
    m("UserId", UserId);
    m("DeepLink", DeepLink);
    m("Sequen", SpinSequenceIndex);
    m("PuzzleGroup", PuzzleGroup);
    m("AbTestGroups", AbGroups);
    const Json& teamsInfo = json[KeyTeamsInfo];
    MyTeamData = ParseTeamsData(teamsInfo);
    OfflineTeamInvites = ParseOfflineTeamInvites(teamsInfo);
    for (const Json& tournament : teamsInfo["TeamTournaments"].Items())
        TeamTournaments.push_back(FromJson<TeamTournamentInfo>(tournament));
    return true;
}
