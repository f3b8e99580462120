#include "server/Feature.h"
#include "server/Players.h"

#include <string>

namespace server {
namespace {

constexpr int MostGroups = 8;
constexpr size_t LongestGroup = 64;

/// The development build's group swap: the calling player, and no other, is put into exactly these A/B groups, as if
/// the server had drawn them so. The path holds a segment that only the server's settings name.
Answer SetGroups(Backend& backend, const Request& request) {
    const std::string segment = backend.Data.Get("Service")["HiddenSegment"].TryString();
    const std::string path = request.Path.substr(0, request.Path.find('?'));
    if (segment.empty() || path != "/api/" + segment + "/ab-groups/")
        throw Refusal(404, "No such endpoint");
    const Player player = Players::Require(backend, request);
    const std::optional<Json> body = Json::TryParse(request.Body);
    if (!body || !body->IsObject() || !(*body)["Groups"].IsArray())
        throw Refusal(400, "The groups are a list");
    Json groups = Json::Array();
    int count = 0;
    for (const Json& group : (*body)["Groups"].Items()) {
        const std::string name = group.TryString();
        if (name.empty() || name.size() > LongestGroup || ++count > MostGroups)
            throw Refusal(400, "A group is a short name, and a player is in a few at most");
        groups.Add(name);
    }
    backend.Store.Query("UPDATE players SET ab_groups = ? WHERE user_id = ?", {groups, player.UserId});
    return Answer::Of(Json::Object({{"Success", true}, {"Message", groups.ToText()}}));
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"PUT", "/api/*/ab-groups/", SetGroups}});

} // namespace server
