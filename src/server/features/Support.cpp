/*
 * Takes support requests from players and from devices without one, and keeps the whole form as
 * text in the store. The form passes its checks before anything is written; the insert is then
 * followed by a prune that bounds what stays per sender.
 */
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

/// Each player's newest are kept, and those of the devices without a player together.
Answer StoreSupportMessage(Backend& backend, const Request& request) {
    const std::optional<Player> player = Players::Identify(backend, request);
    const Json form = request.BodyObject();
    if (!form["Message"].IsString())
        throw Refusal(400, "A support request must hold a message");
    if (Utf8::Length(form["Message"].TryString()) > Limits::SupportMessageCharacters)
        throw Refusal(400, Format("A message may have {} characters", Limits::SupportMessageCharacters));
    const std::string text = form.ToText();
    if (text.size() > Limits::SupportFormBytes)
        throw Refusal(413, Format("A support request may take {} bytes", Limits::SupportFormBytes));

    // Null stands for a device without a player. The prune matches it with IS, because = is never
    // true for NULL in SQL.
    const Json user = player ? Json(player->UserId) : Json();
    backend.Store.Query("INSERT INTO support_messages (user_id, received_at, form) VALUES (?, ?, ?)",
                        {user, backend.Now, text});
    // The subquery skips the newest ?2 messages and names the next, which goes with all older
    // ones. With a limit of 3 and ids 1 to 4 it names 1; with only three stored it gives NULL and
    // nothing is deleted.
    backend.Store.Query("DELETE FROM support_messages WHERE user_id IS ?1 AND id <= (SELECT id FROM support_messages "
                        "WHERE user_id IS ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                        {user, Limits::SupportMessagesPerPlayer});
    return Answer::Of(Json::Object({{"Status", "ok"}}));
}

constexpr const char* SupportTables = R"(
    CREATE TABLE IF NOT EXISTS support_messages (
        id INTEGER PRIMARY KEY,
        user_id TEXT,
        received_at INTEGER NOT NULL,
        form TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS support_messages_of_player ON support_messages (user_id, id))";

} // namespace

REGISTER_SERVER_FEATURE(.Tables = SupportTables,
                        .Routes = {{"PUT", "/proc/support_submit/", StoreSupportMessage, Limits::SupportFormBytes}});

} // namespace server
