/*
 * Names the JSON fields of the fame records, and checks a top-list answer before mapping it.
 */
#include "game/altbuilding/fame/FameData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(FameData, ID, Level, Fame, Title, VisualPathId)
JSON_FIELDS(FameOpponent, Divider, Pos, UserId, FbId, Name, Fame, Myself, AvatarBadgeId, VipExperience, TeamId,
            TeamName, TeamBadgeId)
JSON_FIELDS(FameLeaderboardData, Version, Updated, Entries)
JSON_FIELDS(FameTopRequest, UserId, UserName, Fame, AvatarBadgeId, VipExperience, TeamId, TeamName, TeamBadgeId)
JSON_FIELDS(FameOpponentResponse, FameTop, FameExtra)

bool FameOpponentResponse::ReadJson(const Json& json) {
    // An empty array passes; a missing or different value is refused before mapping, so this
    // object stays as it was.
    if (!json["FameTop"].IsArray())
        return false;
    auto mapper = JsonMapper::Reading(json);
    Map(mapper);
    return true;
}
