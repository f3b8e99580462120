#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

Answer StoreSupportMessage(Backend& backend, const Request& request) {
    const std::optional<Player> player = Players::Identify(backend, request);
    const Json form = request.BodyObject();
    if (!form["Message"].IsString())
        throw Refusal(400, "A support request must hold a message");
    backend.Store.Query("INSERT INTO support_messages (user_id, received_at, form) VALUES (?, ?, ?)",
                        {player ? Json(player->UserId) : Json(), backend.Now, form});
    return Answer::Of(Json::Object({{"Status", "ok"}}));
}

constexpr const char* SupportTables = R"(
    CREATE TABLE IF NOT EXISTS support_messages (
        id INTEGER PRIMARY KEY,
        user_id TEXT,
        received_at INTEGER NOT NULL,
        form TEXT NOT NULL))";

} // namespace

REGISTER_SERVER_FEATURE(.Tables = SupportTables, .Routes = {{"PUT", "/proc/support_submit/", StoreSupportMessage}});

} // namespace server
