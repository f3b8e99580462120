/*
 * Reads the profile answer, keeping the whole JSON next to the fields mapped out of it.
 */
#include "data/sync/ProfileDataJson.h"

#include "engine/json/JsonMapper.h"

bool ProfileDataJson::ReadJson(const Json& json) {
    // Checked first, so a wrong answer throws before any field has changed.
    if (!json.IsObject())
        throw JsonError("The profile answer is no object");
    Answer = json;
    // The key's presence decides, whatever its value.
    NoData = json.Has("no_data");
    AudienceTypes = ProfileDataExtension::ParseAudienceType(json);

    auto m = JsonMapper::Reading(json);
    m("UserId", UserId);
    m("DeepLink", DeepLink);
    m("Sequen", SpinSequenceIndex);
    m("PuzzleGroup", PuzzleGroup);
    m("AbTestGroups", AbGroups);
    // TODO(teams): read MyTeamData (ParseTeamsData), OfflineTeamInvites and TeamTournaments from KeyTeamsInfo
    return true;
}
