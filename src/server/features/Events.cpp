#include "server/features/Events.h"

#include "engine/base/Format.h"
#include "server/Feature.h"
#include "server/Players.h"

#include <utility>

namespace server {
namespace {

constexpr int64_t Day = 24 * 60 * 60;
/// Where the planted events lie among the handouts, beside the file's.
constexpr const char* PlantedFile = "PlantedEvents";

/// A listed event either names its dates, or recurs: it runs for "Duration" days of every "Period" days, counted from
/// the Unix epoch shifted by "Offset" days, and each run is a new occurrence. Either way its end stays put while it
/// runs, since a moved end starts the player's state afresh.
std::optional<Json> RunningOccurrence(Json event, int64_t now) {
    if (const int64_t period = event["Period"].TryLong(0) * Day; period > 0) {
        const int64_t offset = event["Offset"].TryLong(0) * Day;
        const int64_t cycle = (now - offset) / period - (now < offset);
        const int64_t start = offset + cycle * period;
        event.Set("StartedAt", start);
        event.Set("ValidUntil", start + std::clamp<int64_t>(event["Duration"].TryLong(0) * Day, 0, period));
        event.Set("Identifier", event["Identifier"].TryLong(0) + cycle);
        for (const char* key : {"Period", "Offset", "Duration"})
            event.Remove(key);
    }
    const bool running = event["StartedAt"].TryLong(0) <= now && now < event["ValidUntil"].TryLong(0);
    return running ? std::optional(std::move(event)) : std::nullopt;
}

Json EventsOf(Backend& backend, const Player& player) {
    return Events::Running(backend, player.Groups);
}

/// A festival's first stage, in the player's first days. The answer is the claim's number.
Answer ClaimFestival(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const Json claim = request.BodyObject();
    const auto type = claim["Type"].AsInt();
    const auto stage = claim["Stage"].AsInt();
    const auto id = claim["ID"].AsLong();
    if (!type || !stage || !id || *stage < 0)
        throw Refusal(400, "A claim names the event's type, its stage and its occurrence");
    backend.Store.Query("INSERT OR IGNORE INTO festival_claims (user_id, type, stage, occurrence, received_at) "
                        "VALUES (?, ?, ?, ?, ?)",
                        {player.UserId, *type, *stage, *id, backend.Now});
    if (std::cmp_greater(
            backend.Store.QueryOne("SELECT count(*) AS n FROM festival_claims WHERE user_id = ?", {player.UserId})["n"]
                .TryLong(),
            Limits::FestivalClaimsPerPlayer))
        throw Refusal(507, Format("A player may claim {} festival stages", Limits::FestivalClaimsPerPlayer));
    const Json stored =
        backend.Store.QueryOne("SELECT rowid AS Number FROM festival_claims WHERE user_id = ? AND type = ? AND "
                               "stage = ? AND occurrence = ?",
                               {player.UserId, *type, *stage, *id});
    return Answer::Of(stored["Number"].TryLong(0));
}

constexpr const char* EventTables = R"(
    CREATE TABLE IF NOT EXISTS festival_claims (
        user_id TEXT NOT NULL,
        type INTEGER NOT NULL,
        stage INTEGER NOT NULL,
        occurrence INTEGER NOT NULL,
        received_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, type, stage, occurrence)))";

} // namespace

namespace {

Json RunningOf(const Json& listed, int64_t now) {
    Json events = Json::Array();
    for (const Json& event : listed.Items()) {
        if (auto running = RunningOccurrence(event, now))
            events.Add(std::move(*running));
    }
    return events;
}

} // namespace

Json Events::Running(Backend& backend, const Json& groups) {
    // The planted events hold while one of them runs; then the file's come back.
    if (Json planted = RunningOf(backend.Data.Get(PlantedFile), backend.Now); !planted.Items().empty())
        return planted;
    return RunningOf(backend.Data.Get("SpecialEvents", groups), backend.Now);
}

void Events::ListInstead(Backend& backend, Json events) {
    if (events.IsArray())
        backend.Data.Edit(PlantedFile) = std::move(events);
}

REGISTER_SERVER_FEATURE(.Tables = EventTables, .Routes = {{"PUT", "/proc/fest/", ClaimFestival}},
                        .Sections = {{.Key = "SpecialEvents", .Read = EventsOf, .InSmallAnswer = true}});

} // namespace server
