/*
 * Builds the record that others see of a user, from one of two sources: the columns of people for
 * a scripted person, or the profile JSON of a real player. Record tries people first, then
 * players, and adds the team fields to either kind in the same way. Find turns an id as typed into
 * its stored spelling. A real player's network id goes through NetworkId, which passes it on only
 * when network_links ties it to that same player.
 */
#include "server/Users.h"

#include "server/Backend.h"
#include "server/world/World.h"

namespace server {
namespace {

/// A real player is seen as their last upload shows them, with the network id that they have linked.
Json RealRecord(Backend& backend, const std::string& userId, const Json& profile) {
    const Json& me = profile["UserData"];
    const Json& wallet = profile["Currencies"];
    const std::string& firstName = me["FbName"].TryString();
    return Json::Object({{"UserId", userId},
                         {"FbId", Users::NetworkId(backend, userId, me["FbId"].TryString())},
                         {"Name", firstName.empty() ? me["UserName"].TryString() : firstName},
                         {"Experience", wallet["Experience"].TryLong()},
                         {"PlayerExperience", wallet["PlayerExperience"].TryLong()},
                         {"Tickets", wallet["Tickets"].TryLong()},
                         {"AvatarId", me["AvatarBadgeId"].TryInt()},
                         {"PictureId", me["PictureId"].TryInt()},
                         {"BingoCollections", 0}});
}

// Keeps the same keys as RealRecord, so that a reader need not tell the two kinds apart. The
// "fb_id" comes from the subquery in Record, not from a column of the person alone.
Json ScriptedRecord(const Json& person) {
    return Json::Object({{"UserId", person["user_id"]},
                         {"FbId", person["fb_id"].TryString()},
                         {"Name", person["name"]},
                         {"Experience", person["experience"]},
                         {"PlayerExperience", person["player_experience"]},
                         {"Tickets", person["tickets"]},
                         {"AvatarId", person["avatar_id"]},
                         {"PictureId", person["picture_id"]},
                         {"BingoCollections", 0}});
}

} // namespace

// Both tables are searched in one query, and "ab10000005" finds "AB10000005". NOCASE folds only
// the ASCII letters, which is enough for the letters A to Z in an id.
std::string Users::Find(Backend& backend, std::string_view id) {
    if (id.empty())
        return {};
    return backend.Store
        .QueryOne(R"(
            SELECT user_id FROM players WHERE user_id = ?1 COLLATE NOCASE
            UNION ALL SELECT user_id FROM people WHERE user_id = ?1 COLLATE NOCASE LIMIT 1)",
                  {std::string(id)})["user_id"]
        .TryString();
}

Json Users::Record(Backend& backend, const std::string& userId) {
    Json record;
    // The subquery gives null for a person without a network account, so the person is still
    // found, where an inner join would drop them.
    if (const Json person = backend.Store.QueryOne(R"(
            SELECT p.*, (SELECT fb_id FROM network_accounts AS a WHERE a.user_id = p.user_id) AS fb_id
            FROM people AS p WHERE p.user_id = ?)",
                                                   {userId});
        !person.IsNull())
        record = ScriptedRecord(person);
    else if (const Json player = backend.Store.QueryOne("SELECT profile FROM players WHERE user_id = ?", {userId});
             !player.IsNull())
        record = RealRecord(backend, userId, Json::Parse(player["profile"].TryString()));
    else
        return {};
    // Without a matching team the row is null, and the three team fields are still set, from the
    // fallbacks of the Try readers.
    const Json team = backend.Store.QueryOne("SELECT team_id, name, badge FROM teams WHERE team_id = ?",
                                             {World::TeamOf(backend, userId)});
    record.Set("TeamId", team["team_id"].TryLong());
    record.Set("TeamName", team["name"].TryString());
    record.Set("TeamBadgeId", team["badge"].TryInt());
    return record;
}

// Both the network id and the player must match one link, so an id linked to somebody else comes
// back empty.
std::string Users::NetworkId(Backend& backend, const std::string& userId, const std::string& named) {
    if (named.empty() ||
        backend.Store.QueryOne("SELECT 1 FROM network_links WHERE fb_id = ? AND user_id = ?", {named, userId}).IsNull())
        return {};
    return named;
}

} // namespace server
