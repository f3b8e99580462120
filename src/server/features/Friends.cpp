/*
 * Lets players ask, accept, refuse and drop friendships, all stored as directed rows of
 * `friend_links`. Each operation finds the other player with OtherOf, derives the pair's state
 * with StandingOf, and changes rows only if that state permits it. Those that succeed then read
 * the state again through UserAsSeen, so the answer shows what the table holds after the change.
 * FriendsOf builds the whole list in the same way for the route and for the profile section.
 */
#include "server/Feature.h"
#include "server/Players.h"
#include "server/Users.h"
#include "server/world/Peers.h"
#include "server/world/World.h"

// Friends by friend code. A link runs from the player who asked to the one asked, and is accepted or still waiting;
// the relationship that each of the two sees follows from it. Scripted players answer invites by their rules.

namespace server {
namespace {

// As the game numbers them.
enum class Relationship : int { Stranger = 0, Friend = 1, RequestSent = 2, RequestReceived = 3 };
// Tells who made the link, which Relationship no longer shows once the link is accepted.
enum class InviteType : int { NotInvitedByMe = 0, SimpleInvite = 1 };

/// More are refused, so that one player cannot fill the table.
constexpr int64_t MaxLinks = 1000;

// The defaults describe a pair without any link.
struct Standing {
    Relationship Relation = Relationship::Stranger;
    InviteType Invited = InviteType::NotInvitedByMe;
};

// The result depends on the side: one waiting link from A to B reads as RequestSent for A and as
// RequestReceived for B. Should links run both ways, an accepted one decides, and among waiting
// ones the player's own does.
Standing StandingOf(Backend& backend, const std::string& me, const std::string& other) {
    Standing standing;
    for (const Json& link : backend.Store.Query(R"(
            SELECT from_id, accepted FROM friend_links WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)
            ORDER BY accepted DESC, since)",
                                                {me, other})) {
        const bool mine = link["from_id"].TryString() == me;
        // Accepted links sort first, so the first row settles the matter and waiting ones behind
        // it are not looked at.
        if (link["accepted"].TryInt() != 0)
            return {Relationship::Friend, mine ? InviteType::SimpleInvite : InviteType::NotInvitedByMe};
        // An own request replaces a received one found earlier, while a received one is taken only
        // if nothing was found yet. So the order of waiting rows doesn't change the result.
        if (mine)
            standing = {Relationship::RequestSent, InviteType::SimpleInvite};
        else if (standing.Relation == Relationship::Stranger)
            standing = {Relationship::RequestReceived, InviteType::NotInvitedByMe};
    }
    return standing;
}

/// The user as `me` sees them.
Json UserAsSeen(Backend& backend, const std::string& me, const std::string& other) {
    Json user = Users::Record(backend, other);
    const Standing standing = StandingOf(backend, me, other);
    user.Set("Relationship", static_cast<int>(standing.Relation));
    user.Set("Invited", static_cast<int>(standing.Invited));
    return user;
}

// Waiting requests in both directions are listed too, not only friends. Grouping by the other
// player gives one entry even if links run both ways, placed by the oldest; the row number settles
// links made at the same time.
Json FriendsOf(Backend& backend, const Player& player) {
    Json list = Json::Array();
    for (const Json& row : backend.Store.Query(R"(
            SELECT other FROM (
                SELECT to_id AS other, since, rowid AS made FROM friend_links WHERE from_id = ?1
                UNION ALL SELECT from_id AS other, since, rowid AS made FROM friend_links WHERE to_id = ?1)
            GROUP BY other ORDER BY min(since), min(made))",
                                               {player.UserId})) {
        // A linked player whose record has no UserId is left out of the list.
        if (Json user = UserAsSeen(backend, player.UserId, row["other"].TryString()); !user["UserId"].IsNull())
            list.Add(std::move(user));
    }
    return list;
}

// For refusals that are an ordinary outcome of play: they return a normal answer with "Success"
// false, where a malformed body throws a Refusal.
Answer Refused(std::string_view message) {
    return Answer::Of(Json::Object({{"Success", false}, {"Message", message}}));
}

/// The other player of a one-user operation, or empty.
std::string OtherOf(Backend& backend, const Json& body, const Player& player) {
    // Naming oneself gives the same empty result as an unknown code, so callers need just one
    // check to rule out a link to oneself.
    const std::string other = Users::Find(backend, body["OtherId"].TryString());
    return other == player.UserId ? "" : other;
}

Answer SendInvite(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const std::string other = OtherOf(backend, request.BodyObject(), player);
    if (other.empty())
        return Refused("No player has that code");
    // The standing picks the action, so a pair that already has a link never gets a second one
    // here: it is either refused or the waiting link is accepted.
    switch (StandingOf(backend, player.UserId, other).Relation) {
    case Relationship::Friend:
    case Relationship::RequestSent: return Refused("Already asked");
    case Relationship::RequestReceived:
        // They asked first, so the two are friends.
        backend.Store.Query("UPDATE friend_links SET accepted = 1 WHERE from_id = ? AND to_id = ?",
                            {other, player.UserId});
        break;
    // Links in both directions count towards the limit, waiting ones included. With 999 the invite
    // still goes through and makes the 1000th; with 1000 it is refused.
    case Relationship::Stranger:
        if (backend.Store
                .QueryOne("SELECT count(*) AS n FROM friend_links WHERE from_id = ?1 OR to_id = ?1",
                          {player.UserId})["n"]
                .TryLong() >= MaxLinks)
            return Refused("Too many friends");
        backend.Store.Query("INSERT INTO friend_links (from_id, to_id, since) VALUES (?, ?, ?)",
                            {player.UserId, other, backend.Now});
        // The link must be stored before the scripted player hears of it, so that their reaction
        // can find it. The answer below is read afterwards and so includes whatever they changed
        // at once.
        if (World::IsScripted(backend, other))
            Peers::OnFriendInvite(backend, player.UserId, other);
        break;
    }
    return Answer::Success(UserAsSeen(backend, player.UserId, other));
}

/// A one-user operation that changes a link of the given standing.
template <Relationship Expected>
Answer Change(Backend& backend, const Request& request, const char* statement) {
    const Player player = Players::Require(backend, request);
    const std::string other = OtherOf(backend, request.BodyObject(), player);
    // This check is what protects the statements, which don't test `accepted` themselves: without
    // it, cancelling could delete an accepted friendship.
    if (other.empty() || StandingOf(backend, player.UserId, other).Relation != Expected)
        return Refused("No such friend or request");
    // Each statement gets the caller as ?1 and the other player as ?2, so its WHERE clause sets
    // the link's direction.
    backend.Store.Query(statement, {player.UserId, other});
    return Answer::Success(UserAsSeen(backend, player.UserId, other));
}

Answer CancelInvite(Backend& backend, const Request& request) {
    return Change<Relationship::RequestSent>(backend, request,
                                             "DELETE FROM friend_links WHERE from_id = ?1 AND to_id = ?2");
}

// The request came from the other player, so the link runs from ?2 to ?1, the reverse of
// CancelInvite.
Answer AcceptInvite(Backend& backend, const Request& request) {
    return Change<Relationship::RequestReceived>(
        backend, request, "UPDATE friend_links SET accepted = 1 WHERE from_id = ?2 AND to_id = ?1");
}

// The row is deleted rather than marked, so the pair are strangers again and either may send a new
// invite.
Answer RejectInvite(Backend& backend, const Request& request) {
    return Change<Relationship::RequestReceived>(backend, request,
                                                 "DELETE FROM friend_links WHERE from_id = ?2 AND to_id = ?1");
}

// Either of the two may have asked first, so both directions are deleted.
Answer RemoveFriend(Backend& backend, const Request& request) {
    return Change<Relationship::Friend>(
        backend, request,
        "DELETE FROM friend_links WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)");
}

/// The body is an array of {"OtherId"}. The answer holds those that were accepted.
Answer AcceptAllInvites(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const std::optional<Json> body = Json::TryParse(request.Body);
    if (!body || !body->IsArray())
        throw Refusal(400, "The body must be an array");
    Json accepted = Json::Array();
    for (const Json& item : body->Items()) {
        const std::string other = OtherOf(backend, item, player);
        // Entries that don't fit are skipped without failing the rest. A player named twice is a
        // friend by the second time, so they appear once in the answer.
        if (other.empty() || StandingOf(backend, player.UserId, other).Relation != Relationship::RequestReceived)
            continue;
        backend.Store.Query("UPDATE friend_links SET accepted = 1 WHERE from_id = ? AND to_id = ?",
                            {other, player.UserId});
        accepted.Add(UserAsSeen(backend, player.UserId, other));
    }
    return Answer::Success(std::move(accepted));
}

Answer AllFriends(Backend& backend, const Request& request) {
    return Answer::Success(FriendsOf(backend, Players::Require(backend, request)));
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"GET", "/api/friends/all/", AllFriends},
                                   {"PUT", "/api/friends/remove/", RemoveFriend},
                                   {"PUT", "/api/friends/code/send-invite/", SendInvite},
                                   {"PUT", "/api/friends/code/cancel-invite/", CancelInvite},
                                   {"PUT", "/api/friends/code/accept-invite/", AcceptInvite},
                                   {"PUT", "/api/friends/code/reject-invite/", RejectInvite},
                                   {"PUT", "/api/friends/code/accept-all-invites/", AcceptAllInvites}},
                        .Sections = {{"FriendLists", FriendsOf}});

} // namespace server
