#pragma once

#include "data/records/Trophy.h"
#include "data/records/UserData.h"
#include "social/teams/TeamsData.h"

#include <vector>

class Json;

/// Another player's profile, as the extended-profile answer gives it: their record with its statistics, their team and
/// their realtime-tournament trophies.
struct ProfileDataExtendedJson {
    TeamsData Team;
    UserData Profile{""};
    std::vector<Trophy> Trophies;

    /// Reads the answer, whose content is under "Result". Nothing in it is required.
    static ProfileDataExtendedJson Deserialize(const Json& answer);
    /// The answer is only ever read.
    bool ReadJson(const Json& json);
    Json ToJson() const;
};
