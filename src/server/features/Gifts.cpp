#include "engine/base/Format.h"
#include "server/Feature.h"
#include "server/Players.h"
#include "server/Users.h"
#include "server/world/Peers.h"
#include "server/world/World.h"

// The daily gifts between friends. A send files one gift for each friend it names; a claim names only the sender,
// the type and, for a puzzle, the pieces, and takes the oldest such gift, which no later answer lists. A gift's key
// makes a send or claim that arrives again, after its answer was lost, count without being done twice. Scripted
// friends send gifts now and then and claim those they are sent, by their rules.

namespace server {
namespace {

/// As the game numbers them.
constexpr int Coins = 1;
constexpr int SuperGift = 4;

/// A batch names at most this many gifts, and a player keeps at most so many unclaimed; the oldest make room.
constexpr int MaxGiftsInBatch = 500;
constexpr int64_t MaxGiftsKept = 1000;
/// The keys of each player's newest sends and claims, which a batch sent again finds.
constexpr int64_t MaxKeysKept = 1000;
constexpr size_t MaxKeyLength = 64;

constexpr const char* GiftTables = R"(
    CREATE TABLE IF NOT EXISTS gifts (
        id INTEGER PRIMARY KEY,
        from_id TEXT NOT NULL,
        to_id TEXT NOT NULL,
        type INTEGER NOT NULL,
        pieces TEXT NOT NULL DEFAULT '[]',
        received_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS gifts_by_receiver ON gifts (to_id, from_id, type, id);
    CREATE TABLE IF NOT EXISTS gift_rounds (
        user_id TEXT PRIMARY KEY,
        due INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS gift_keys (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL,
        key TEXT NOT NULL,
        UNIQUE (user_id, key)))";

bool AreFriends(Backend& backend, const std::string& one, const std::string& other) {
    return !backend.Store
                .QueryOne(R"(SELECT 1 FROM friend_links WHERE accepted = 1
                             AND ((from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)))",
                          {one, other})
                .IsNull();
}

/// The pieces of a puzzle gift as stored text; none for the other kinds.
std::string PiecesOf(const Json& gift, int type) {
    Json pieces = Json::Array();
    if (type == 3)
        for (const Json& piece : gift["Puzzle"].Items())
            pieces.Add(Json::Object({{"Id", piece["Id"].TryInt()}, {"Piece", piece["Piece"].TryInt()}}));
    return pieces.ToText();
}

std::vector<Json> GiftsIn(Backend& backend, const Request& request) {
    const Json body = request.BodyObject();
    // The batch names its sender, who must be the player of the request.
    Players::RequireActing(backend, request, body["UserId"].TryString());
    const std::span<const Json> gifts = body["Gifts"].Items();
    if (gifts.size() > MaxGiftsInBatch)
        throw Refusal(413, "A batch names at most 500 gifts");
    return {gifts.begin(), gifts.end()};
}

/// A send or claim of the player that the server has taken already: the game sends a batch again when its answer was
/// lost. A gift without a key, as older games send them, is never known again.
bool TakenBefore(Backend& backend, const std::string& player, const Json& gift) {
    const std::string key = gift["Key"].TryString();
    if (key.size() > MaxKeyLength)
        throw Refusal(400, Format("A gift's key may take {} characters", MaxKeyLength));
    return !key.empty() &&
           !backend.Store.QueryOne("SELECT 1 FROM gift_keys WHERE user_id = ? AND key = ?", {player, key}).IsNull();
}

/// Remembers that the player's send or claim of this key is taken, among the player's newest.
void Taken(Backend& backend, const std::string& player, const Json& gift) {
    const std::string key = gift["Key"].TryString();
    if (key.empty())
        return;
    backend.Store.Query("INSERT OR IGNORE INTO gift_keys (user_id, key) VALUES (?, ?)", {player, key});
    backend.Store.Query(R"(DELETE FROM gift_keys WHERE user_id = ?1 AND id NOT IN (
                               SELECT id FROM gift_keys WHERE user_id = ?1 ORDER BY id DESC LIMIT ?2))",
                        {player, MaxKeysKept});
}

void File(Backend& backend, const std::string& from, const std::string& to, int type, const std::string& pieces) {
    backend.Store.Query("INSERT INTO gifts (from_id, to_id, type, pieces, received_at) VALUES (?, ?, ?, ?, ?)",
                        {from, to, type, pieces, backend.Now});
    backend.Store.Query(R"(DELETE FROM gifts WHERE to_id = ?1 AND id NOT IN (
                               SELECT id FROM gifts WHERE to_id = ?1 ORDER BY id DESC LIMIT ?2))",
                        {to, MaxGiftsKept});
    if (World::IsScripted(backend, to))
        Peers::OnGift(backend, from, to, type);
}

Answer SendGifts(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    int sent = 0;
    for (const Json& gift : GiftsIn(backend, request)) {
        const std::string to = Users::Find(backend, gift["UserId"].TryString());
        const int type = gift["Type"].TryInt();
        if (TakenBefore(backend, player.UserId, gift)) {
            ++sent;
            continue;
        }
        if (to.empty() || to == player.UserId || type < Coins || type > SuperGift ||
            !AreFriends(backend, player.UserId, to))
            continue;
        File(backend, player.UserId, to, type, PiecesOf(gift, type));
        Taken(backend, player.UserId, gift);
        ++sent;
    }
    return Answer::Success(Json::Object({{"Sent", sent}}));
}

Answer ClaimGifts(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    int claimed = 0;
    for (const Json& gift : GiftsIn(backend, request)) {
        const std::string from = Users::Find(backend, gift["UserId"].TryString());
        const int type = gift["Type"].TryInt();
        if (TakenBefore(backend, player.UserId, gift)) {
            ++claimed;
        } else if (!from.empty() && Peers::TakeGift(backend, from, player.UserId, type, PiecesOf(gift, type))) {
            Taken(backend, player.UserId, gift);
            ++claimed;
        }
    }
    return Answer::Success(Json::Object({{"Claimed", claimed}}));
}

Json ReceivedGifts(Backend& backend, const Player& player) {
    Json list = Json::Array();
    for (const Json& row : backend.Store.Query(
             "SELECT from_id, type, pieces, received_at FROM gifts WHERE to_id = ? ORDER BY received_at, id",
             {player.UserId})) {
        Json gift = Users::Record(backend, row["from_id"].TryString());
        if (gift.IsNull())
            continue;
        gift.Set("Type", row["type"].TryInt());
        gift.Set("ReceivedAt", row["received_at"].TryLong());
        if (row["type"].TryInt() == 3)
            gift.Set("Puzzle", Json::Parse(row["pieces"].TryString()));
        list.Add(std::move(gift));
    }
    return list;
}

/// Every real player's scripted friends think of them now and then.
void GiftRounds(Backend& backend) {
    for (const Json& row :
         backend.Store.Query("SELECT user_id FROM players WHERE user_id NOT IN (SELECT user_id FROM gift_rounds)")) {
        const std::string player = row["user_id"].TryString();
        backend.Store.Query("INSERT INTO gift_rounds (user_id, due) VALUES (?, ?)",
                            {player, backend.Now + Peers::GiftRoundSeconds(backend, player)});
    }
    for (const Json& row : backend.Store.Query("SELECT user_id FROM gift_rounds WHERE due <= ?", {backend.Now})) {
        const std::string player = row["user_id"].TryString();
        Peers::GiftRound(backend, player);
        backend.Store.Query("UPDATE gift_rounds SET due = ? WHERE user_id = ?",
                            {backend.Now + Peers::GiftRoundSeconds(backend, player), player});
    }
}

} // namespace

REGISTER_SERVER_FEATURE(.Tables = GiftTables,
                        .Routes = {{"PUT", "/api/gifts/send/", SendGifts, 64 * 1024},
                                   {"PUT", "/api/gifts/claim/", ClaimGifts, 64 * 1024}},
                        .Sections = {{"ReceivedFbGifts", ReceivedGifts}}, .OnClock = GiftRounds);

} // namespace server
