/*
 * Works out from the clock and the settings which tournament runs are on, and keeps only the
 * teams' points in the database. RunAt is the one place that turns a moment into a run; Running
 * and LastEnded both ask it. Points enter through Score, either directly or by way of the hub
 * method, which checks the caller's request first. Score stores the points, reads the new total
 * back and pushes it to the teams. Announcement and Standings read the same table, showing a team
 * without a row at 0. Times are in seconds.
 */
#include "server/features/TeamTournaments.h"

#include "server/Feature.h"
#include "server/Players.h"
#include "server/world/World.h"

#include <optional>

namespace server {
/// The rules of the runs, kept apart from the other features' names.
namespace TournamentRuns {

constexpr int64_t Day = 24 * 60 * 60;
constexpr int64_t NotInATeam = 1704;
constexpr int64_t NoEventInfoFound = 1737;
constexpr int64_t InvalidMemberRequest = 1727;
/// Points that one call may add.
constexpr int64_t MaxDelta = 100'000;
/// An ended tournament is announced for so long, so that its final standings reach the players.
constexpr int64_t AnnouncedAfterEnd = 3 * Day;

// Computed afresh on each look-up and never stored. Points rows are tied to a run by Id alone, so
// changing "Identifier", "Period" or "Offset" while points exist can attach them to other dates.
// ValidUntil is exclusive: at that second the run is over.
struct Run {
    int64_t Id = 0;
    int64_t ValidFrom = 0;
    int64_t ValidUntil = 0;
};

Json Settings(Backend& backend) {
    return backend.Data.Get("TeamTournaments");
}

/// The run of the cycle that holds `moment`: "Duration" days of every "Period" days from the epoch shifted by
/// "Offset" days. Between runs, none.
std::optional<Run> RunAt(Backend& backend, int64_t moment) {
    const Json settings = Settings(backend);
    const int64_t period = settings["Period"].TryLong(7) * Day;
    // Guards the division below and the upper bound of the clamp. A period of zero or less
    // switches the feature off: nothing is announced and Score returns false.
    if (period <= 0)
        return std::nullopt;
    const int64_t offset = settings["Offset"].TryLong(0) * Day;
    // With Offset 3, Period 7, Duration 5 and Identifier 1, day 12 gives cycle (12 - 3) / 7 = 1,
    // so the run starts on day 10, ends on day 15 and has Id 2. Day 16 falls in the same cycle but
    // after the end, so it yields none.
    const int64_t cycle = (moment - offset) / period - (moment < offset);
    const int64_t start = offset + cycle * period;
    // The clamp keeps a run from being empty or reaching into the next cycle, so two runs never
    // overlap.
    const Run run{settings["Identifier"].TryLong(1) + cycle, start,
                  start + std::clamp<int64_t>(settings["Duration"].TryLong(7) * Day, 1, period)};
    return moment < run.ValidUntil ? std::optional(run) : std::nullopt;
}

std::optional<Run> Running(Backend& backend) {
    return RunAt(backend, backend.Now);
}

/// The last run that ended before now, if it did so lately.
std::optional<Run> LastEnded(Backend& backend) {
    const std::optional<Run> running = Running(backend);
    // Starting one second before the current run keeps the search from finding that run again.
    // With back-to-back runs, two days into the new one the previous run ended two days ago and is
    // still returned; four days in, it is not.
    const int64_t before = (running ? running->ValidFrom : backend.Now) - 1;
    for (int64_t moment = before; moment > before - AnnouncedAfterEnd; moment -= Day)
        if (const std::optional<Run> run = RunAt(backend, moment))
            return backend.Now - run->ValidUntil <= AnnouncedAfterEnd ? run : std::nullopt;
    return std::nullopt;
}

int64_t PointsOf(Backend& backend, int64_t tournament, int64_t team) {
    return backend.Store
        .QueryOne("SELECT points FROM team_tournament_points WHERE tournament_id = ? AND team_id = ?",
                  {tournament, team})["points"]
        .TryLong(0);
}

Json Announcement(Backend& backend, const Run& run, int64_t teamId) {
    Json opponents = Json::Array();
    // The tournament is matched in the join's ON, not in a WHERE, which would drop the teams that
    // have no points yet. The list includes the asking team itself.
    for (const Json& row : backend.Store.Query(R"(
            SELECT t.team_id, t.name, t.badge, coalesce(p.points, 0) AS points FROM teams t
            LEFT JOIN team_tournament_points p ON p.team_id = t.team_id AND p.tournament_id = ?
            ORDER BY t.team_id)",
                                               {run.Id}))
        opponents.Add(Json::Object({{"Id", row["team_id"]},
                                    {"Name", row["name"]},
                                    {"Badge", row["badge"].TryInt()},
                                    {"Points", row["points"]}}));
    return Json::Object({{"Id", run.Id},
                         {"ValidFrom", run.ValidFrom},
                         {"ValidUntil", run.ValidUntil},
                         {"Opponents", std::move(opponents)},
                         {"RewardListConfig",
                          Json::Object({{"RewardId", "team_tournament"}, {"Rewards", Settings(backend)["Rewards"]}})},
                         {"CurrentPoints", teamId != 0 ? PointsOf(backend, run.Id, teamId) : 0}});
}

/// Every team's points, to one player, in the answer to the progress message without points.
Json Standings(Backend& backend, int64_t tournament) {
    Json teams = Json::Array();
    for (const Json& row : backend.Store.Query(
             "SELECT team_id, coalesce((SELECT points FROM team_tournament_points p WHERE p.team_id = t.team_id "
             "AND p.tournament_id = ?), 0) AS points FROM teams t ORDER BY team_id",
             {tournament}))
        teams.Add(Json::Object({{"TeamId", row["team_id"]}, {"Points", row["points"]}}));
    // Has the same shape as the push in Score, since both go out as "TeamTournamentUpdated"; here
    // every team is listed, there only the one that scored.
    return Json::Object({{"TournamentId", tournament}, {"ChangedTeams", std::move(teams)}});
}

/// The team's points in the running tournament; without points, the standings go back to the caller alone.
Json UpdateTournamentProgress(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = World::TeamOf(backend, caller.Player.UserId);
    if (team == 0)
        throw HubRefusal(NotInATeam, "User is not in a team");
    const std::optional<Run> running = Running(backend);
    const int64_t tournament = request["TournamentId"].TryLong();
    // A run that has ended takes no more points, even while it is still announced.
    if (!running || running->Id != tournament)
        throw HubRefusal(NoEventInfoFound, "That team tournament is not running");
    const int64_t delta = request["DeltaPoints"].TryLong();
    // Zero passes on purpose, as the request for standings; 100,000 is the largest amount
    // accepted.
    if (delta < 0 || delta > MaxDelta)
        throw HubRefusal(InvalidMemberRequest, "Points must be a small positive amount");
    if (delta == 0)
        backend.Realtime.SendToPlayer(caller.Player.UserId, "TeamTournamentUpdated", Standings(backend, tournament));
    else
        TeamTournaments::Score(backend, team, delta);
    return nullptr;
}

// The upsert in Score relies on this primary key as its conflict target.
constexpr const char* TournamentTables = R"(
    CREATE TABLE IF NOT EXISTS team_tournament_points (
        tournament_id INTEGER NOT NULL,
        team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        points INTEGER NOT NULL,
        PRIMARY KEY (tournament_id, team_id)))";

} // namespace TournamentRuns

Json TeamTournaments::Announcements(Backend& backend, int64_t teamId) {
    Json list = Json::Array();
    for (const std::optional<TournamentRuns::Run>& run :
         {TournamentRuns::Running(backend), TournamentRuns::LastEnded(backend)})
        if (run)
            list.Add(TournamentRuns::Announcement(backend, *run, teamId));
    return list;
}

bool TeamTournaments::Score(Backend& backend, int64_t teamId, int64_t points) {
    const std::optional<TournamentRuns::Run> running = TournamentRuns::Running(backend);
    // A team id of 0 means no team. The upper limit on points is not checked here, only in
    // UpdateTournamentProgress, so a direct caller must bound its own amount.
    if (!running || teamId == 0 || points <= 0)
        return false;
    backend.Store.Query(R"(
        INSERT INTO team_tournament_points (tournament_id, team_id, points) VALUES (?, ?, ?)
        ON CONFLICT (tournament_id, team_id) DO UPDATE SET points = points + excluded.points)",
                        {running->Id, teamId, points});
    // Built after the write, so it carries the new total and not the amount added: a team at 40
    // that scores 10 is pushed as 50.
    const Json push = Json::Object(
        {{"TournamentId", running->Id},
         {"ChangedTeams",
          Json::Array({Json::Object(
              {{"TeamId", teamId}, {"Points", TournamentRuns::PointsOf(backend, running->Id, teamId)}})})}});
    for (const Json& row : backend.Store.Query("SELECT team_id FROM teams ORDER BY team_id"))
        backend.Realtime.SendToTeam(backend, row["team_id"].TryLong(), "TeamTournamentUpdated", push);
    return true;
}

REGISTER_SERVER_FEATURE(.Tables = TournamentRuns::TournamentTables,
                        .HubMethods = {{"UpdateTournamentProgress", TournamentRuns::UpdateTournamentProgress}});

} // namespace server
