#include "server/Feature.h"
#include "server/Players.h"
#include "server/world/World.h"

#include <string>

namespace server {
namespace {

/// The development build's wipe: the calling player, and no other, is forgotten by every table that keeps players by
/// their user id, and so is the device. The path holds a segment that only the server's settings name.
Answer DeleteProfile(Backend& backend, const Request& request) {
    const std::string segment = backend.Data.Get("Service")["HiddenSegment"].TryString();
    const std::string path = request.Path.substr(0, request.Path.find('?'));
    if (segment.empty() || path != "/api/" + segment + "/delete-profile/")
        throw Refusal(404, "No such endpoint");
    const Player player = Players::Require(backend, request);
    const Json device = backend.Store.QueryOne("SELECT device_id FROM players WHERE user_id = ?", {player.UserId});
    // Leaving first hands the team on, or closes it, as a member who leaves would.
    World::Leave(backend, player.UserId);
    // The names come from the server's own schema, never from the request.
    for (const Json& table : backend.Store.Query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const std::string name = table["name"].TryString();
        const std::string quoted = "\"" + name + "\"";
        bool keyed = false;
        for (const Json& column : backend.Store.Query(("PRAGMA table_info(" + quoted + ")").c_str()))
            keyed = keyed || column["name"].TryString() == "user_id";
        if (keyed)
            backend.Store.Query(("DELETE FROM " + quoted + " WHERE user_id = ?").c_str(), {player.UserId});
    }
    backend.Store.Query("DELETE FROM devices WHERE device_id = ?", {device["device_id"]});
    return Answer::Of(Json::Object({{"Success", true}, {"Message", "Deleted " + player.UserId}}));
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"PUT", "/api/*/delete-profile/", DeleteProfile}});

} // namespace server
