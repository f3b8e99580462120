#include "server/Feature.h"

// The hub's methods that carry a team's talk: chat lines and pleas for lives reach the other members as pushes. Who
// may do what in a team, and what a donation gives, are the teams' own rules.

namespace server {
namespace {

/// The game's error code for a player without a team.
constexpr int64_t NotInATeam = 1704;

int64_t TeamOfCaller(Backend& backend, const HubCaller& caller) {
    const int64_t team = Hub::TeamOf(backend, caller.Player.UserId);
    if (team == 0)
        throw HubRefusal(NotInATeam, "User is not in a team");
    return team;
}

Json SendChat(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = TeamOfCaller(backend, caller);
    const Json row = backend.Store.QueryOne(
        "INSERT INTO team_chat (team_id, user_id, time, message, details, type) VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
        {team, caller.Player.UserId, backend.Now, request["Message"].TryString(), request["Details"].TryString(),
         request["Type"].TryLong()});
    backend.Realtime.SendToTeam(backend, team, "ChatUpdated",
                                Json::Object({{"Id", row["id"]},
                                              {"Time", backend.Now},
                                              {"UserId", caller.Player.UserId},
                                              {"Message", request["Message"].TryString()},
                                              {"Deleted", false},
                                              {"Details", request["Details"].TryString()},
                                              {"Type", request["Type"].TryLong()}}),
                                caller.Player.UserId);
    return Json::Object({{"MessageId", row["id"]}});
}

Json Plead(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = TeamOfCaller(backend, caller);
    const int64_t target = request["TargetAmount"].TryLong();
    const Json row = backend.Store.QueryOne(
        "INSERT INTO team_pleas (team_id, requester, time, progress, target) VALUES (?, ?, ?, 0, ?) RETURNING id",
        {team, caller.Player.UserId, backend.Now, target});
    backend.Realtime.SendToTeam(backend, team, "PleadUpdated",
                                Json::Object({{"Id", row["id"]},
                                              {"Time", backend.Now},
                                              {"Deleted", false},
                                              {"RequesterUserId", caller.Player.UserId},
                                              {"UpdaterUserId", caller.Player.UserId},
                                              {"Progress", 0},
                                              {"Target", target}}),
                                caller.Player.UserId);
    return Json::Object({{"PleadId", row["id"]}});
}

/// The answer to the hub's ping, and the player's figures for the others: both are only heard.
Json Acknowledge(Backend&, const HubCaller&, const Json&) {
    return nullptr;
}

constexpr const char* TeamHubTables = R"(
    CREATE TABLE IF NOT EXISTS team_chat (
        id INTEGER PRIMARY KEY,
        team_id INTEGER NOT NULL,
        user_id TEXT NOT NULL,
        time INTEGER NOT NULL,
        message TEXT NOT NULL,
        details TEXT NOT NULL DEFAULT '',
        type INTEGER NOT NULL DEFAULT 0,
        deleted INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS team_pleas (
        id INTEGER PRIMARY KEY,
        team_id INTEGER NOT NULL,
        requester TEXT NOT NULL,
        time INTEGER NOT NULL,
        progress INTEGER NOT NULL,
        target INTEGER NOT NULL,
        deleted INTEGER NOT NULL DEFAULT 0))";

} // namespace

REGISTER_SERVER_FEATURE(.Tables = TeamHubTables, .HubMethods = {{"SendChat", SendChat},
                                                                {"Plead", Plead},
                                                                {"Pong", Acknowledge},
                                                                {"UpdateStats", Acknowledge}});

} // namespace server
