/*
 * Keeps one score row per real player and answers a leaderboard computed afresh at each request.
 * ReportFame checks the caller's numbers and names and overwrites their row. ListFame puts the
 * `Ranked` query before its own SELECTs, which joins those rows with the world's people at read
 * time, so a new report or a changed ticket count shows in the next list without any stored rank.
 */
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

// ReportFame inserts by position, so the order of these columns must match the order of its
// values.
constexpr const char* FameTables = R"(
    CREATE TABLE IF NOT EXISTS fame (
        UserId TEXT PRIMARY KEY, Name TEXT, Fame INTEGER, AvatarBadgeId INTEGER, VipExperience INTEGER,
        TeamId INTEGER, TeamName TEXT, TeamBadgeId INTEGER);
    DROP VIEW IF EXISTS fame_ranks;
)";

constexpr int FameTopLength = 50;

/// The real players' rows and the world's people, whose fame is their tickets, ranked together.
constexpr const char* Ranked = R"(
    WITH everyone AS (
        SELECT UserId, Name, Fame, AvatarBadgeId, VipExperience, TeamId, TeamName, TeamBadgeId FROM fame
        UNION ALL
        SELECT p.user_id, p.name, p.tickets, p.avatar_id, p.experience, coalesce(t.team_id, 0), coalesce(t.name, ''),
               coalesce(t.badge, 0)
        FROM people p LEFT JOIN team_members m ON m.user_id = p.user_id AND m.role BETWEEN 2 AND 4
                      LEFT JOIN teams t ON t.team_id = m.team_id),
    ranks AS (SELECT ROW_NUMBER() OVER (ORDER BY Fame DESC, UserId) AS Pos, * FROM everyone))";

// The limit counts characters and not bytes, so a name in a multibyte script may be as long as a
// Latin one. The result is a reference, so `body` must outlive its use.
const std::string& NameIn(const Json& body, std::string_view key) {
    const std::string& name = body[key].TryString();
    if (Utf8::Length(name) > Limits::NameCharacters)
        throw Refusal(400, Format("{} may have {} characters", key, Limits::NameCharacters));
    return name;
}

/// The row is that of the device's player; a body that names another player is refused. Fame is what the chapters pay
/// in all, and "MostFame" of Service.json is its sum.
Answer ReportFame(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const Json body = request.BodyObject();
    Players::RequireActing(backend, request, body["UserId"].TryString());
    const auto number = [&](std::string_view key) { return body[key].TryLong(); };
    if (const int64_t most = backend.Data.Get("Service")["MostFame"].TryLong();
        number("Fame") < 0 || number("Fame") > most)
        throw Refusal(400, Format("Fame lies between 0 and {}", most));
    // The names are checked while the values are gathered, so a name that is too long throws
    // before anything is written. The primary key makes a later report replace the whole row.
    backend.Store.Query("INSERT OR REPLACE INTO fame VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {player.UserId, NameIn(body, "UserName"), number("Fame"), number("AvatarBadgeId"),
                         number("VipExperience"), number("TeamId"), NameIn(body, "TeamName"), number("TeamBadgeId")});
    return Answer::Of(Json::Object());
}

// Both bounds are inclusive. The asker only decides which row is marked "Myself". Equal fame is
// ordered by UserId, so positions are unique and ranges don't overlap.
Json FameRanks(Backend& backend, const Player& asker, int64_t first, int64_t last) {
    Json rows = Json::Array();
    for (const Json& row : backend.Store.Query(
             (std::string(Ranked) + " SELECT *, UserId = ? AS Myself FROM ranks WHERE Pos BETWEEN ? AND ? ORDER BY Pos")
                 .c_str(),
             {asker.UserId, first, last}))
        rows.Add(row);
    return rows;
}

/// A player below the top also gets their own row, between its neighbours.
Answer ListFame(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const int64_t rank =
        backend.Store
            .QueryOne((std::string(Ranked) + " SELECT Pos FROM ranks WHERE UserId = ?").c_str(), {player.UserId})["Pos"]
            .TryLong();
    // Rank 80 gives rows 79 to 81. Rank 51 gives 51 and 52, since the lower bound keeps row 50,
    // already in the top list, from appearing twice.
    const Json extra = rank > FameTopLength
                           ? FameRanks(backend, player, std::max<int64_t>(rank - 1, FameTopLength + 1), rank + 1)
                           : Json::Array();
    return Answer::Of(Json::Object({{"FameTop", FameRanks(backend, player, 1, FameTopLength)}, {"FameExtra", extra}}));
}

} // namespace

REGISTER_SERVER_FEATURE(.Tables = FameTables, .Routes = {{"PUT", "/input/", ReportFame}, {"PUT", "/top/", ListFame}});

} // namespace server
