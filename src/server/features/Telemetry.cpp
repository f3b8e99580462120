#include "engine/base/Format.h"
#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

/// Older events are forgotten, so that the database of a much played game stays small. A player's own older events
/// go first, so that nobody pushes out those of the others; the devices without a player count as one.
Answer StoreTelemetry(Backend& backend, const Request& request) {
    const std::optional<Player> player = Players::Identify(backend, request);
    const Json batch = request.BodyObject();
    const Json& events = batch["Events"];
    if (!events.IsArray())
        throw Refusal(400, "A batch must hold a list of events");
    if (events.Size() > Limits::BatchEvents)
        throw Refusal(413, Format("A batch may hold {} events", Limits::BatchEvents));

    const Json user = player ? Json(player->UserId) : Json();
    for (const Json& event : events.Items()) {
        if (!event.IsObject())
            throw Refusal(400, "An event must be an object");
        const std::string text = event.ToText();
        if (text.size() > Limits::EventBytes)
            throw Refusal(413, Format("An event may take {} bytes", Limits::EventBytes));
        backend.Store.Query("INSERT INTO telemetry (user_id, received_at, event) VALUES (?, ?, ?)",
                            {user, backend.Now, text});
    }
    backend.Store.Query("DELETE FROM telemetry WHERE user_id IS ?1 AND id <= (SELECT id FROM telemetry WHERE user_id "
                        "IS ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                        {user, Limits::EventsPerPlayer});
    backend.Store.Query("DELETE FROM telemetry WHERE id <= (SELECT max(id) FROM telemetry) - ?", {Limits::KeptEvents});
    return Answer::Of(Json::Object({{"Status", "ok"}}));
}

constexpr const char* TelemetryTables = R"(
    CREATE TABLE IF NOT EXISTS telemetry (
        id INTEGER PRIMARY KEY,
        user_id TEXT,
        received_at INTEGER NOT NULL,
        event TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS telemetry_of_player ON telemetry (user_id, id))";

} // namespace

REGISTER_SERVER_FEATURE(.Tables = TelemetryTables,
                        .Routes = {{"PUT", "/api/telemetry/", StoreTelemetry, Limits::BatchBytes}});

} // namespace server
