#include "server/features/DirectMessages.h"

#include "engine/base/Format.h"
#include "server/Feature.h"
#include "server/Players.h"
#include "server/Users.h"
#include "server/world/Peers.h"
#include "server/world/World.h"

#include <map>

// Direct messages between two players, and the owner's message to the whole team. A message's content is the game's
// own JSON text, which the server keeps as it came and hands to the receiver in the push "DmUpdated", in the profile
// answer's "DmRooms" and from /api/dms/logs. A room is the pair of players who wrote to each other. Scripted players
// answer now and then (Peers).

namespace server {
namespace {

// The game's table of errors.
constexpr int64_t NotInATeam = 1704;
constexpr int64_t MissingRights = 1706;
constexpr int64_t InvalidMemberRequest = 1727;

/// The content, unless it is no object of the game's form, or too long.
std::string RequireContent(const Json& request) {
    const std::string content = request["Content"].TryString();
    const std::optional<Json> parsed = Json::TryParse(content);
    if (content.size() > Limits::DirectMessageBytes || !parsed || !parsed->IsObject())
        throw HubRefusal(InvalidMemberRequest, "A direct message must hold a short content");
    return content;
}

/// A real player keeps the newest conversations of real strangers who wrote to them unanswered, and apart from those
/// the newest of the other real players who wrote to them: friends, team mates and those the player answered, the
/// newest by the last line of either. The older go whole. So a stranger's never pushes out a friend's, and what real
/// players add to the profile answer is bounded, whoever befriends the player.
void TrimRooms(Backend& backend, const std::string& player) {
    for (const Json& room : backend.Store.Query(R"(
            WITH rooms AS (
                SELECT from_id AS other, max(id) AS received FROM direct_messages
                WHERE to_id = ?1 AND from_id NOT IN (SELECT user_id FROM people) GROUP BY from_id),
            ranked AS (
                SELECT other, max(received, coalesce(
                        (SELECT max(id) FROM direct_messages WHERE from_id = ?1 AND to_id = other), 0)) AS newest,
                    EXISTS (SELECT 1 FROM direct_messages WHERE from_id = ?1 AND to_id = other)
                    OR EXISTS (SELECT 1 FROM friend_links WHERE accepted <> 0
                        AND ((from_id = ?1 AND to_id = other) OR (from_id = other AND to_id = ?1)))
                    OR EXISTS (SELECT 1 FROM team_members AS mine JOIN team_members AS theirs USING (team_id)
                        WHERE mine.user_id = ?1 AND theirs.user_id = other
                            AND mine.role BETWEEN 2 AND 4 AND theirs.role BETWEEN 2 AND 4) AS known
                FROM rooms)
            SELECT other FROM (
                SELECT other, known, row_number() OVER (PARTITION BY known ORDER BY newest DESC) AS place FROM ranked)
            WHERE place > CASE WHEN known THEN ?3 ELSE ?2 END)",
                                                {player, static_cast<int64_t>(Limits::StrangerRoomsPerPlayer),
                                                 static_cast<int64_t>(Limits::FriendRoomsPerPlayer)}))
        backend.Store.Query("DELETE FROM direct_messages WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND "
                            "to_id = ?1)",
                            {room["other"], player});
}

/// Each conversation keeps its own newest lines, and each player the newest that they answer for: those they sent, and
/// the scripted players' lines to them, which only their own messages and gifts bring. So a stranger's flood pushes
/// out only the stranger's own older lines.
void Trim(Backend& backend, const std::string& from, const std::string& to) {
    backend.Store.Query(R"(
        DELETE FROM direct_messages WHERE id IN (
            SELECT id FROM direct_messages WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)
            ORDER BY id DESC LIMIT -1 OFFSET ?3))",
                        {from, to, static_cast<int64_t>(Limits::DirectMessagesPerRoom)});
    const std::string& owner = World::IsScripted(backend, from) ? to : from;
    backend.Store.Query(R"(
        DELETE FROM direct_messages WHERE id IN (
            SELECT id FROM direct_messages
            WHERE from_id = ?1 OR (to_id = ?1 AND from_id IN (SELECT user_id FROM people))
            ORDER BY id DESC LIMIT -1 OFFSET ?2))",
                        {owner, static_cast<int64_t>(Limits::DirectMessagesPerPlayer)});
    if (!World::IsScripted(backend, from) && !World::IsScripted(backend, to))
        TrimRooms(backend, to);
}

} // namespace

int64_t DirectMessages::Deliver(Backend& backend, const std::string& from, const std::string& to,
                                const std::string& content) {
    backend.Store.Query("INSERT INTO direct_messages (from_id, to_id, time, content) VALUES (?, ?, ?, ?)",
                        {from, to, backend.Now, content});
    const int64_t id = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
    Trim(backend, from, to);
    backend.Realtime.SendToPlayer(
        to, "DmUpdated",
        Json::Object(
            {{"Id", id}, {"Time", backend.Now}, {"FromUserId", from}, {"Content", content}, {"Deleted", false}}));
    if (World::IsScripted(backend, to) && !World::IsScripted(backend, from))
        Peers::OnDirectMessage(backend, from, to);
    return id;
}

std::string DirectMessages::TextContent(const std::string& text) {
    return Json::Object({{"DmType", 1}, {"Message", Json::Object({{"Message", text}})}, {"Gift", Json::Array()}})
        .ToText();
}

std::string DirectMessages::SupplyContent(int supplyId, int theme) {
    return Json::Object(
               {{"DmType", 2},
                {"Message", Json::Object({{"Message", ""}})},
                {"Gift", Json::Array({Json::Object({{"Type", 2}, {"Target", supplyId}, {"SubTarget", theme}})})}})
        .ToText();
}

namespace {

using DirectMessages::Deliver;

Json SendDm(Backend& backend, const HubCaller& caller, const Json& request) {
    const std::string& me = caller.Player.UserId;
    const std::string to = Users::Find(backend, request["ToUserId"].TryString());
    if (to.empty() || to == me)
        throw HubRefusal(InvalidMemberRequest, "An invalid receiver was requested");
    return Json::Object({{"DmId", Deliver(backend, me, to, RequireContent(request))}});
}

/// From the team's owner to every member but those excluded.
Json SendTeamDm(Backend& backend, const HubCaller& caller, const Json& request) {
    const std::string& me = caller.Player.UserId;
    const int64_t team = World::TeamOf(backend, me);
    if (team == 0)
        throw HubRefusal(NotInATeam, "User is not in a team");
    if (World::RoleIn(backend, team, me) != World::Role::Owner)
        throw HubRefusal(MissingRights, "You do not have the rights to perform this action");
    const std::string content = RequireContent(request);
    std::vector<std::string> excluded{me};
    for (const Json& id : request["ExcludeUserIds"].Items())
        excluded.push_back(Users::Find(backend, id.TryString()));
    Json sent = Json::Array();
    for (const Json& row : backend.Store.Query(
             "SELECT user_id FROM team_members WHERE team_id = ? AND role BETWEEN 2 AND 4 ORDER BY user_id", {team})) {
        const std::string member = row["user_id"].TryString();
        if (std::ranges::count(excluded, member) == 0)
            sent.Add(Json::Object({{"DmId", Deliver(backend, me, member, content)}, {"ReceiverUserId", member}}));
    }
    return Json::Object({{"Dms", std::move(sent)}});
}

/// A room for each player who wrote to the player or was written to, oldest message first.
Json RoomsOf(Backend& backend, const std::string& me) {
    std::map<std::string, Json> rooms;
    for (const Json& row :
         backend.Store.Query("SELECT * FROM direct_messages WHERE from_id = ?1 OR to_id = ?1 ORDER BY id", {me})) {
        const std::string from = row["from_id"].TryString();
        const std::string other = from == me ? row["to_id"].TryString() : from;
        Json& room = rooms[other];
        if (room.IsNull())
            room = Json::Object({{"Members", Json::Array({Json(me), Json(other)})}, {"History", Json::Array()}});
        room.Find("History")->Add(
            Json::Object({{"Id", row["id"]}, {"Time", row["time"]}, {"UserId", from}, {"Content", row["content"]}}));
    }
    Json list = Json::Array();
    for (auto& [other, room] : rooms)
        list.Add(std::move(room));
    return list;
}

Json RoomsSection(Backend& backend, const Player& player) {
    return RoomsOf(backend, player.UserId);
}

/// The body names the player, whose own rooms alone it answers.
Answer Logs(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    return Answer::Success(RoomsOf(backend, player.UserId));
}

constexpr const char* MessageTables = R"(
    CREATE TABLE IF NOT EXISTS direct_messages (
        id INTEGER PRIMARY KEY,
        from_id TEXT NOT NULL,
        to_id TEXT NOT NULL,
        time INTEGER NOT NULL,
        content TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS direct_messages_from ON direct_messages (from_id);
    CREATE INDEX IF NOT EXISTS direct_messages_to ON direct_messages (to_id))";

} // namespace

REGISTER_SERVER_FEATURE(.Tables = MessageTables, .Routes = {{"PUT", "/api/dms/logs/", Logs}},
                        .Sections = {{"DmRooms", RoomsSection}},
                        .HubMethods = {{"SendDm", SendDm}, {"SendTeamDm", SendTeamDm}});

} // namespace server
