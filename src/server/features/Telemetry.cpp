#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

/// Older events are forgotten, so that the database of a much played game stays small.
constexpr int KeptTelemetryEvents = 20'000;

Answer StoreTelemetry(Backend& backend, const Request& request) {
    const std::optional<Player> player = Players::Identify(backend, request);
    const Json batch = request.BodyObject();
    if (!batch["Events"].IsArray())
        throw Refusal(400, "A batch must hold a list of events");

    for (const Json& event : batch["Events"].Items()) {
        if (!event.IsObject())
            throw Refusal(400, "An event must be an object");
        backend.Store.Query("INSERT INTO telemetry (user_id, received_at, event) VALUES (?, ?, ?)",
                            {player ? Json(player->UserId) : Json(), backend.Now, event});
    }
    backend.Store.Query("DELETE FROM telemetry WHERE id <= (SELECT max(id) FROM telemetry) - ?", {KeptTelemetryEvents});
    return Answer::Of(Json::Object({{"Status", "ok"}}));
}

constexpr const char* TelemetryTables = R"(
    CREATE TABLE IF NOT EXISTS telemetry (
        id INTEGER PRIMARY KEY,
        user_id TEXT,
        received_at INTEGER NOT NULL,
        event TEXT NOT NULL))";

} // namespace

REGISTER_SERVER_FEATURE(.Tables = TelemetryTables, .Routes = {{"PUT", "/api/telemetry/", StoreTelemetry}});

} // namespace server
