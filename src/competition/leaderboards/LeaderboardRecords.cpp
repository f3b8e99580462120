/*
 * Turns the server's JSON into leaderboard records. The two `Read` functions first check that both
 * lists are present, then build each list row by row, dropping rows that are not objects. Ranks
 * are taken as sent; nothing is sorted here, and no player is marked as `Me`.
 */
#include "competition/leaderboards/LeaderboardRecords.h"

#include "data/records/UserData.h"
#include "engine/json/JsonMapper.h"
#include "social/teams/TeamsData.h"

#include <limits>

namespace {

// A `narrow` read of 3000000000 gives 0, since it is above the 32-bit maximum of 2147483647; a
// wide read keeps the number.
int64_t ReadExperience(const Json& value, bool narrow) {
    const int64_t read = value.TryLong();
    if (narrow && (read < std::numeric_limits<int32_t>::min() || read > std::numeric_limits<int32_t>::max()))
        return 0;
    return read;
}

std::vector<LeaderboardEntryData> ReadPlayers(const Json& block, bool narrow) {
    std::vector<LeaderboardEntryData> entries;
    const Json& rows = block["Entries"];
    // A list that is no array counts as empty and does not fail the whole read.
    if (!rows.IsArray())
        return entries;
    for (const Json& row : rows.Items()) {
        if (!row.IsObject())
            continue;
        auto user = std::make_shared<UserData>();
        // The user's fields and the ranking numbers come from the same row object.
        JsonMapper reading = JsonMapper::Reading(row);
        user->MapCommon(reading);
        entries.push_back({
            .UserData = std::move(user),
            .Position = row["Position"].TryInt(),
            .Tickets = row["Tickets"].TryInt(),
            .Experience = ReadExperience(row["Experience"], narrow),
            .PlayerExperience = ReadExperience(row["PlayerExperience"], narrow),
        });
    }
    return entries;
}

std::vector<std::shared_ptr<TeamsData>> ReadTeams(const Json& list) {
    std::vector<std::shared_ptr<TeamsData>> teams;
    if (!list.IsArray())
        return teams;
    for (const Json& row : list.Items())
        if (row.IsObject())
            teams.push_back(std::make_shared<TeamsData>(FromJson<TeamsData>(row)));
    return teams;
}

} // namespace

std::optional<PlayerLeaderboardData> PlayerLeaderboardData::Read(const Json& json) {
    // Only the presence of the keys is checked. A team leaderboard whose "Global" is an object
    // still reads, with an empty global list.
    if (!json.IsObject() || !json.Has("Global") || !json.Has("Local"))
        return std::nullopt;
    return PlayerLeaderboardData{
        .GlobalEntries = ReadPlayers(json["Global"], true),
        .LocalEntries = ReadPlayers(json["Local"], false),
        .PlayerPosition = json["PlayerPosition"].TryInt(),
    };
}

std::optional<TeamLeaderboardData> TeamLeaderboardData::Read(const Json& json) {
    if (!json.IsObject() || !json.Has("Global") || !json.Has("Local"))
        return std::nullopt;
    return TeamLeaderboardData{
        .GlobalEntries = ReadTeams(json["Global"]),
        .LocalEntries = ReadTeams(json["Local"]),
        .PlayerPosition = json["PlayerPosition"].TryInt(),
    };
}

void LeaderboardRegionData::Map(JsonMapper& m) {
    m("Region", Region);
}
