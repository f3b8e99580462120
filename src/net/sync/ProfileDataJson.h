#pragma once

#include "data/AudienceType.h"
#include "engine/json/Json.h"
#include "net/hub/HubPushes.h"
#include "social/teams/tournament/TeamTournamentData.h"

#include <memory>
#include <string>
#include <vector>

class TeamsData;

/// The server's answer to a full sync. It is only ever read.
struct ProfileDataJson {
    static constexpr std::string_view KeyProfileData = "ProfileData";
    static constexpr std::string_view KeyTeamsInfo = "TeamsInfo";

    /// The whole answer, in which the server caches find their keys.
    Json Answer;
    /// The server has no profile for this player.
    bool NoData = false;
    std::string UserId;
    std::string DeepLink;
    int SpinSequenceIndex = 0;
    int PuzzleGroup = 1;
    std::vector<std::string> AbGroups;
    std::vector<AudienceType> AudienceTypes;
    /// The player's team with its history: a team whose id is 0 without one.
    std::shared_ptr<TeamsData> MyTeamData;
    /// The team tournaments that the answer announces.
    std::vector<TeamTournamentInfo> TeamTournaments;
    /// Invitations to teams that came while the player was away.
    std::vector<TeamInviteReceivedRequest> OfflineTeamInvites;

    /// Throws for anything but an object.
    bool ReadJson(const Json& json);
};
