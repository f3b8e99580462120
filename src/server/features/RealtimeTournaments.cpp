#include "server/Feature.h"
#include "server/Players.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace server {
/// The realtime tournaments, kept apart from the other features' names.
namespace RealtimeRuns {

constexpr int64_t Day = 24 * 60 * 60;

Json Settings(Backend& backend) {
    return backend.Data.Get("RealtimeTournaments");
}

struct Run {
    int64_t Id = 0;
    int64_t StartedAt = 0;
    int64_t ValidUntil = 0;
    Json Listed;
};

int64_t PeriodOf(const Json& listed) {
    return std::max<int64_t>(listed["Period"].TryLong(3), 1) * Day;
}

Run RunOf(const Json& listed, int64_t cycle) {
    const int64_t period = PeriodOf(listed);
    const int64_t start = listed["Offset"].TryLong(0) * Day + cycle * period;
    return {listed["Identifier"].TryLong(1) + cycle, start,
            start + std::clamp<int64_t>(listed["Duration"].TryLong(3) * Day, 1, period), listed};
}

/// A listed tournament recurs: it runs "Duration" days of every "Period" days from the epoch shifted by "Offset"
/// days, and each run has an identifier of its own. The runs that hold `moment`.
std::vector<Run> RunsAt(Backend& backend, int64_t moment) {
    std::vector<Run> runs;
    const Json settings = Settings(backend);
    for (const Json& listed : settings["Tournaments"].Items()) {
        const int64_t offset = listed["Offset"].TryLong(0) * Day;
        const int64_t period = PeriodOf(listed);
        const int64_t cycle = (moment - offset) / period - (moment < offset);
        if (const Run run = RunOf(listed, cycle); moment < run.ValidUntil)
            runs.push_back(run);
    }
    return runs;
}

/// The run with that identifier, if it has begun and ended no longer ago than "KeptAfterEndDays".
std::optional<Run> RunById(Backend& backend, int64_t identifier) {
    const Json settings = Settings(backend);
    const int64_t kept = settings["KeptAfterEndDays"].TryLong(3) * Day;
    // Any number may come; one far from every run is no run, and is never subtracted from.
    constexpr int64_t Cycles = 1'000'000;
    if (identifier < -Cycles * 1000 || identifier > Cycles * 1000)
        return std::nullopt;
    for (const Json& listed : settings["Tournaments"].Items()) {
        const int64_t cycle = identifier - listed["Identifier"].TryLong(1);
        // Identifiers of two listed tournaments may overlap; the first whose run fits takes it.
        if (cycle < -Cycles || cycle > Cycles)
            continue;
        Run run = RunOf(listed, cycle);
        if (run.StartedAt <= backend.Now && backend.Now <= run.ValidUntil + kept)
            return run;
    }
    return std::nullopt;
}

/// Scripted participants join a run the first time anyone asks for it, each with points to start from and a pace
/// of their own, so that their points move on the server's clock until the run ends.
void EnsureParticipants(Backend& backend, const Run& run) {
    if (!backend.Store.QueryOne("SELECT 1 AS found FROM rtt_participants WHERE tournament_id = ? LIMIT 1", {run.Id})
             .IsNull())
        return;
    const Json settings = Settings(backend);
    std::vector<std::string> people;
    for (const Json& row : backend.Store.Query("SELECT user_id FROM people ORDER BY user_id"))
        people.push_back(row["user_id"].TryString());
    backend.Dice.Shuffle(people);
    people.resize(std::min<size_t>(people.size(), static_cast<size_t>(settings["Participants"].TryLong(60))));
    const Json& pace = settings["PointsPerHour"];
    const Json& start = settings["StartPoints"];
    for (const std::string& id : people)
        backend.Store.Query(
            "INSERT INTO rtt_participants (tournament_id, user_id, start_points, points_per_hour) VALUES (?, ?, ?, ?)",
            {run.Id, id, backend.Dice.Range(start[0].TryLong(0), start[1].TryLong(30)),
             backend.Dice.Range(pace[0].TryLong(5), pace[1].TryLong(40))});
}

struct Standing {
    std::string UserId;
    int64_t Points = 0;
};

/// Everyone in the run, highest points first; the caller comes before those with as many points as they have.
std::vector<Standing> Ranking(Backend& backend, const Run& run, const std::string& caller) {
    const double hours =
        static_cast<double>(std::clamp(backend.Now, run.StartedAt, run.ValidUntil) - run.StartedAt) / 3600.0;
    std::vector<Standing> all;
    for (const Json& row : backend.Store.Query(
             "SELECT user_id, start_points, points_per_hour FROM rtt_participants WHERE tournament_id = ?", {run.Id}))
        all.push_back(
            {row["user_id"].TryString(),
             row["start_points"].TryLong() +
                 static_cast<int64_t>(std::floor(static_cast<double>(row["points_per_hour"].TryLong()) * hours))});
    for (const Json& row :
         backend.Store.Query("SELECT user_id, points FROM rtt_points WHERE tournament_id = ?", {run.Id}))
        all.push_back({row["user_id"].TryString(), row["points"].TryLong()});
    if (std::ranges::none_of(all, [&](const Standing& standing) { return standing.UserId == caller; }))
        all.push_back({caller, 0});
    std::ranges::stable_sort(all, [&](const Standing& a, const Standing& b) {
        if (a.Points != b.Points)
            return a.Points > b.Points;
        if ((a.UserId == caller) != (b.UserId == caller))
            return a.UserId == caller;
        return a.UserId < b.UserId;
    });
    return all;
}

Json PointsList(const std::vector<Standing>& all, size_t from, size_t to) {
    Json list = Json::Array();
    for (size_t index = from; index < std::min(to, all.size()); ++index)
        list.Add(Json::Object({{"UserId", all[index].UserId}, {"Points", all[index].Points}}));
    return list;
}

/// Tier k starts at the points of the place that its share of the field names; the first, the top list's last.
Json Tiers(const Json& settings, const std::vector<Standing>& all, size_t topCount) {
    std::vector<int64_t> minimums;
    const Json& shares = settings["TierShares"];
    const size_t count = all.size();
    for (size_t tier = 0; tier < 7; ++tier) {
        const double share = shares[static_cast<int>(tier)].TryDouble(static_cast<double>(tier + 1) / 7);
        size_t place =
            tier == 0 ? std::min(topCount, count) : static_cast<size_t>(std::ceil(share * static_cast<double>(count)));
        place = std::clamp<size_t>(place, 1, count);
        int64_t minimum = tier == 6 ? 0 : all[place - 1].Points;
        if (!minimums.empty())
            minimum = std::min(minimum, minimums.back());
        minimums.push_back(minimum);
    }
    Json tiers = Json::Array();
    for (size_t tier = 0; tier < minimums.size(); ++tier) {
        const int64_t above = tier == 0 ? INT64_MAX : minimums[tier - 1];
        const auto players = std::ranges::count_if(all, [&](const Standing& standing) {
            return standing.Points >= minimums[tier] && (tier == 0 || standing.Points < above);
        });
        tiers.Add(Json::Object({{"MinPoints", minimums[tier]}, {"PlayerCount", static_cast<int64_t>(players)}}));
    }
    return tiers;
}

/// The caller's points, when they are a sound total; only while the run is on.
void RecordPoints(Backend& backend, const Run& run, const std::string& userId, int64_t points) {
    if (points < 0 || points > Settings(backend)["MaxPoints"].TryLong(10'000'000))
        throw Refusal(400, "Points must be a total between 0 and the tournament's limit");
    if (backend.Now >= run.ValidUntil)
        return;
    backend.Store.Query(R"(
        INSERT INTO rtt_points (tournament_id, user_id, points) VALUES (?, ?, ?)
        ON CONFLICT (tournament_id, user_id) DO UPDATE SET points = max(points, excluded.points))",
                        {run.Id, userId, points});
}

/// A run that has not begun, or ended long ago: the envelope says no, which the game takes as no standings.
Answer NotRunning() {
    return Answer::Of(Json::Object({{"Success", false}, {"Message", "That realtime tournament is not running"}}));
}

/// The standings of the run that a call names, once the caller's points in it are recorded; `Place` is the caller's,
/// from 0.
struct Placed {
    Run Tournament;
    std::vector<Standing> All;
    size_t Place = 0;
};

std::optional<Placed> PlaceCaller(Backend& backend, const Player& player, const Json& body) {
    const std::optional<Run> run = RunById(backend, body["TournamentId"].TryLong());
    if (!run)
        return std::nullopt;
    EnsureParticipants(backend, *run);
    RecordPoints(backend, *run, player.UserId, body["Points"].TryLong());
    std::vector<Standing> all = Ranking(backend, *run, player.UserId);
    const auto mine = std::ranges::find(all, player.UserId, &Standing::UserId);
    const auto place = static_cast<size_t>(mine - all.begin());
    return Placed{*run, std::move(all), place};
}

Answer GetState(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const Json body = request.BodyObject();
    const std::optional<Placed> placed = PlaceCaller(backend, player, body);
    if (!placed)
        return NotRunning();
    const std::vector<Standing>& all = placed->All;
    const size_t topCount = static_cast<size_t>(std::clamp<int64_t>(body["TopCount"].TryLong(25), 1, 100));
    const size_t neighbours = static_cast<size_t>(std::clamp<int64_t>(body["NeighbourCount"].TryLong(24), 0, 100));
    const size_t place = placed->Place;
    const size_t from = place > neighbours / 2 ? place - neighbours / 2 : 0;
    return Answer::Success(Json::Object({{"TournamentId", placed->Tournament.Id},
                                         {"ParticipantCount", static_cast<int64_t>(all.size())},
                                         {"CallerRank", static_cast<int64_t>(place + 1)},
                                         {"Tiers", Tiers(Settings(backend), all, topCount)},
                                         {"Top", PointsList(all, 0, topCount)},
                                         {"Neighbours", PointsList(all, from, from + neighbours + 1)}}));
}

Answer SetPoints(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const std::optional<Placed> placed = PlaceCaller(backend, player, request.BodyObject());
    if (!placed)
        return NotRunning();
    return Answer::Success(Json::Object({{"TournamentId", placed->Tournament.Id},
                                         {"ParticipantCount", static_cast<int64_t>(placed->All.size())},
                                         {"CallerRank", static_cast<int64_t>(placed->Place + 1)}}));
}

/// The runs on now, each with its reward tables.
Json RealtimeTournamentsOf(Backend& backend, const Player&) {
    const Json settings = Settings(backend);
    Json rows = Json::Array();
    for (const Run& run : RunsAt(backend, backend.Now))
        rows.Add(Json::Object({{"Identifier", run.Id},
                               {"StartedAt", run.StartedAt},
                               {"ValidUntil", run.ValidUntil},
                               {"UnlockPoints", run.Listed["UnlockPoints"].TryLong(10)},
                               {"Theme", run.Listed["Theme"].TryInt()},
                               {"RewardListConfig", Json::Object({{"Rewards", settings["Rewards"]}})},
                               {"BonusRewardListConfig", Json::Object({{"BonusRewards", settings["BonusRewards"]}})}}));
    return rows;
}

constexpr const char* RealtimeTables = R"(
    CREATE TABLE IF NOT EXISTS rtt_participants (
        tournament_id INTEGER NOT NULL,
        user_id TEXT NOT NULL,
        start_points INTEGER NOT NULL,
        points_per_hour INTEGER NOT NULL,
        PRIMARY KEY (tournament_id, user_id));
    CREATE TABLE IF NOT EXISTS rtt_points (
        tournament_id INTEGER NOT NULL,
        user_id TEXT NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (tournament_id, user_id)))";

} // namespace RealtimeRuns

REGISTER_SERVER_FEATURE(.Tables = RealtimeRuns::RealtimeTables,
                        .Routes = {{"PUT", "/api/rtt/getstate/", RealtimeRuns::GetState},
                                   {"PUT", "/api/rtt/setpoints/", RealtimeRuns::SetPoints}},
                        .Sections = {{.Key = "RealtimeTournaments", .Read = RealtimeRuns::RealtimeTournamentsOf}});

} // namespace server
