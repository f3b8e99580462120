#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "server/Feature.h"
#include "server/Players.h"
#include "server/Users.h"
#include "server/world/World.h"

#include <algorithm>

// The teams as the game looks them up: searched by name, browsed by region, activity or the best fit, one team, the
// player's own, and its history. Each answer wraps its content in "Result". The profile answer carries the player's
// team, its history and the invitations that came while the player was away, under "TeamsInfo".

namespace server {
namespace {

/// The most that one list holds.
constexpr int64_t ListLength = 50;
constexpr size_t MinKeywordLength = 2;
constexpr size_t MaxKeywordLength = 32;
/// The players that one look-up may name.
constexpr size_t MaxDisplayedUsers = 100;

// As the game numbers its sorts.
constexpr int SortByRegion = 0;
constexpr int SortByActivity = 1;

Json TeamList(Backend& backend, const std::vector<Json>& rows) {
    Json list = Json::Array();
    for (const Json& row : rows) {
        Json team = World::TeamRecord(backend, row["team_id"].TryLong());
        if (!team.IsNull())
            list.Add(std::move(team));
    }
    return list;
}

/// For a LIKE pattern that finds the text anywhere.
std::string Escaped(std::string_view keyword) {
    std::string pattern = "%";
    for (const char letter : keyword) {
        if (letter == '%' || letter == '_' || letter == '\\')
            pattern += '\\';
        pattern += letter;
    }
    return pattern + "%";
}

Answer SearchTeams(Backend& backend, const Request& request) {
    Players::Require(backend, request);
    const std::string keyword(Strings::Trim(request.BodyObject()["Keyword"].TryString()));
    const size_t length = Utf8::Length(keyword);
    if (length < MinKeywordLength || length > MaxKeywordLength)
        return Answer::Of(Json::Object({{"Success", false}, {"Message", "Search keyword is too short"}}));
    return Answer::Success(TeamList(backend, backend.Store.Query(R"(
        SELECT team_id FROM teams WHERE name LIKE ? ESCAPE '\' ORDER BY length(name), name LIMIT ?)",
                                                                 {Escaped(keyword), ListLength})));
}

/// By region: the player's own first. By activity: the teams whose members talked and pleaded most in the last
/// days. Otherwise the best fit: open teams with room that the player has the tickets for, the fullest first.
Answer BrowseTeams(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const int sort = request.BodyObject()["SortBy"].TryInt();
    const int64_t tickets = Users::Record(backend, player.UserId)["Tickets"].TryLong();
    const int64_t since = backend.Now - 3 * 24 * 60 * 60;
    if (sort == SortByRegion)
        return Answer::Success(TeamList(backend, backend.Store.Query(R"(
            SELECT team_id FROM teams t ORDER BY t.region <> 'GB', t.region,
                (SELECT count(*) FROM team_members m WHERE m.team_id = t.team_id AND m.role BETWEEN 2 AND 4) DESC,
                t.team_id LIMIT ?)",
                                                                     {ListLength})));
    if (sort == SortByActivity)
        return Answer::Success(TeamList(backend, backend.Store.Query(R"(
            SELECT team_id FROM teams t ORDER BY
                (SELECT count(*) FROM team_chat c WHERE c.team_id = t.team_id AND c.time >= ?1)
                + (SELECT count(*) FROM pleas p WHERE p.team_id = t.team_id AND p.time >= ?1) DESC,
                t.team_id LIMIT ?2)",
                                                                     {since, ListLength})));
    return Answer::Success(TeamList(backend, backend.Store.Query(R"(
        SELECT team_id, (SELECT count(*) FROM team_members m WHERE m.team_id = t.team_id AND m.role BETWEEN 2 AND 4)
            AS size FROM teams t WHERE t.type = 2 AND t.tier <= ?1 AND size < ?2
        ORDER BY size DESC, t.team_id LIMIT ?3)",
                                                                 {tickets, World::MaxMembers, ListLength})));
}

/// {"Team", "Members", "TeamEvents"}, as the game reads one team.
Json OneTeam(Backend& backend, int64_t teamId) {
    Json team = World::TeamRecord(backend, teamId);
    if (team.IsNull())
        return Json::Object();
    Json members = *team.Find("Members");
    Json events = *team.Find("TeamEvents");
    return Json::Object(
        {{"Team", std::move(team)}, {"Members", std::move(members)}, {"TeamEvents", std::move(events)}});
}

Answer GetTeam(Backend& backend, const Request& request) {
    Players::Require(backend, request);
    const int64_t team = request.BodyObject()["TeamId"].TryLong();
    if (backend.Store.QueryOne("SELECT 1 FROM teams WHERE team_id = ?", {team}).IsNull())
        throw Refusal(404, "Could not find team with id " + std::to_string(team));
    return Answer::Success(OneTeam(backend, team));
}

/// The player's own team; without one, a team whose id is 0.
Answer MyTeam(Backend& backend, const Request& request) {
    // The game sends no body.
    const Player player = Players::Require(backend, request);
    return Answer::Success(OneTeam(backend, World::TeamOf(backend, player.UserId)));
}

/// Only a member reads a team's talk.
Answer TeamHistory(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const int64_t team = request.BodyObject()["TeamId"].TryLong();
    if (team == 0 || World::TeamOf(backend, player.UserId) != team)
        throw Refusal(403, "User is not in that team");
    Json history = World::HistoryRecord(backend, team);
    history.Set("TeamTournaments", Json::Array());
    history.Set("TeamEvents", Json::Array());
    return Answer::Success(std::move(history));
}

/// What any players look like, by their ids; unknown ones are left out.
Answer DisplayUsers(Backend& backend, const Request& request) {
    Players::Require(backend, request);
    const Json ids = request.BodyObject()["UserIds"];
    if (ids.Size() > MaxDisplayedUsers)
        throw Refusal(400, "Too many players at once");
    Json users = Json::Array();
    for (const Json& id : ids.Items()) {
        const std::string userId = Users::Find(backend, id.TryString());
        if (userId.empty())
            continue;
        const Json user = Users::Record(backend, userId);
        users.Add(Json::Object({{"UserId", userId},
                                {"FbId", user["FbId"]},
                                {"Name", user["Name"]},
                                {"Experience", user["Experience"]},
                                {"TeamId", user["TeamId"]},
                                {"TeamName", user["TeamName"]},
                                {"TeamBadge", std::to_string(user["TeamBadgeId"].TryInt())},
                                {"AvatarId", user["AvatarId"]}}));
    }
    return Answer::Success(std::move(users));
}

/// The player's team with its members and history, and the invitations that wait for the player.
Json TeamsInfoOf(Backend& backend, const Player& player) {
    const int64_t teamId = World::TeamOf(backend, player.UserId);
    Json info = teamId != 0 ? World::HistoryRecord(backend, teamId) : Json::Object();
    if (Json team = World::TeamRecord(backend, teamId); !team.IsNull()) {
        info.Set("Members", *team.Find("Members"));
        info.Set("Team", std::move(team));
    }
    Json invites = Json::Array();
    for (const Json& row :
         backend.Store.Query("SELECT id FROM team_invites WHERE user_id = ? ORDER BY id", {player.UserId}))
        invites.Add(World::InviteRecord(backend, row["id"].TryLong()));
    info.Set("Invites", std::move(invites));
    info.Set("TeamTournaments", Json::Array());
    info.Set("TeamEvents", Json::Array());
    return info;
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"PUT", "/api/teams/search/", SearchTeams},
                                   {"PUT", "/api/teams/browse/", BrowseTeams},
                                   {"PUT", "/api/teams/get/", GetTeam},
                                   {"PUT", "/api/teams/my/", MyTeam},
                                   {"PUT", "/api/teams/history/", TeamHistory},
                                   {"PUT", "/api/profiles/display/", DisplayUsers}},
                        .Sections = {{"TeamsInfo", TeamsInfoOf}});

} // namespace server
