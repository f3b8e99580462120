/*
 * Turns the extended-profile answer into a team, a profile and a trophy list, leaving defaults
 * where there is no result.
 */
#include "social/friends/ProfileDataExtendedJson.h"

#include "engine/json/JsonMapper.h"

ProfileDataExtendedJson ProfileDataExtendedJson::Deserialize(const Json& answer) {
    ProfileDataExtendedJson extended;
    const Json& result = answer["Result"];
    if (result.IsNull())
        return extended;
    ::ReadJson(result["Team"], extended.Team);
    // This replaces the whole profile, so the team's fields are copied in only afterwards.
    extended.Profile = UserData::DeserializeExtended(result["Profile"]);
    extended.Profile.TeamId = extended.Team.TeamId;
    extended.Profile.TeamName = extended.Team.Name;
    extended.Profile.TeamBadgeId = extended.Team.BadgeId;

    // The first count is of no kind of trophy.
    std::vector<int> counts;
    ::ReadJson(result["RttTrophies"], counts);
    // The index is the trophy type: counts of [9, 4, 2] give type 1 with 4 and type 2 with 2.
    for (size_t index = 1; index < counts.size(); ++index)
        extended.Trophies.push_back({static_cast<TrophyType>(index), counts[index]});
    return extended;
}

bool ProfileDataExtendedJson::ReadJson(const Json& json) {
    *this = Deserialize(json);
    return true;
}

Json ProfileDataExtendedJson::ToJson() const {
    return Json::Object();
}
