/*
 * Issues user ids from one rising number kept in user_numbers, and at server start moves ids of
 * another form onto it. Next steps the stored number by a random amount and writes it back before
 * it forms the id, while Reserve and Migrate lift the number past ids already in use. Migrate then
 * swaps each remaining id through the list of places. A column that holds user ids has to be in
 * that list, or its rows keep the old id.
 */
#include "server/UserIds.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/system/Random.h"
#include "server/Feature.h"

namespace server {
namespace {

// Stands in for the last number while the table is empty, so even the first id has eight digits
// without a leading zero.
constexpr int64_t FirstNumber = 10'000'000;
constexpr int64_t LastNumber = 99'999'999;
/// Numbers are not handed out one after the other, so that a code is not simply the one before plus one.
constexpr int64_t LargestStep = 37;

int64_t LastIssued(Backend& backend) {
    return backend.Store.QueryOne("SELECT last FROM user_numbers")["last"].TryLong(FirstNumber);
}

// Clears the table first, so that it holds a single row, as LastIssued reads just one. The number
// is stored as given, even if it is lower, so callers must not pass one below the last.
void Issue(Backend& backend, int64_t number) {
    backend.Store.Query("DELETE FROM user_numbers");
    backend.Store.Query("INSERT INTO user_numbers (last) VALUES (?)", {number});
}

/// Every column that holds a user id, by its table, and the texts that hold them inside JSON. A table that this
/// server lacks is passed over.
struct Place {
    const char* Table;
    /// Takes the new id and the old, or for JSON text, the old and the new in quotes.
    const char* Statement;
    // Has to agree with the statement: with the two values swapped, it would search for the new id
    // and leave the old one in place.
    bool InText = false;
};

constexpr Place Places[] = {
    {"players", "UPDATE players SET user_id = ?1 WHERE user_id = ?2"},
    {"players", "UPDATE players SET profile = replace(profile, ?1, ?2) WHERE instr(profile, ?1) > 0", true},
    {"people", "UPDATE people SET user_id = ?1 WHERE user_id = ?2"},
    {"team_members", "UPDATE team_members SET user_id = ?1 WHERE user_id = ?2"},
    {"team_chat", "UPDATE team_chat SET user_id = ?1 WHERE user_id = ?2"},
    {"team_status", "UPDATE team_status SET user_id = ?1 WHERE user_id = ?2"},
    {"pleas", "UPDATE pleas SET user_id = ?1 WHERE user_id = ?2"},
    {"plea_donors", "UPDATE plea_donors SET user_id = ?1 WHERE user_id = ?2"},
    {"friend_links", "UPDATE friend_links SET from_id = ?1 WHERE from_id = ?2"},
    {"friend_links", "UPDATE friend_links SET to_id = ?1 WHERE to_id = ?2"},
    {"peer_moves", "UPDATE peer_moves SET peer = ?1 WHERE peer = ?2"},
    {"peer_moves", "UPDATE peer_moves SET subject = replace(subject, ?1, ?2) WHERE instr(subject, ?1) > 0", true},
    {"peer_orders", "UPDATE peer_orders SET peer = ?1 WHERE peer = ?2"},
    {"welcomed", "UPDATE welcomed SET user_id = ?1 WHERE user_id = ?2"},
    {"festival_claims", "UPDATE festival_claims SET user_id = ?1 WHERE user_id = ?2"},
    {"data_edits", "UPDATE data_edits SET user_id = ?1 WHERE user_id = ?2"},
    {"purchases", "UPDATE purchases SET user_id = ?1 WHERE user_id = ?2"},
    {"support_messages", "UPDATE support_messages SET user_id = ?1 WHERE user_id = ?2"},
    {"telemetry", "UPDATE telemetry SET user_id = ?1 WHERE user_id = ?2"},
    {"fame", "UPDATE fame SET UserId = ?1 WHERE UserId = ?2"},
    {"network_links", "UPDATE network_links SET user_id = ?1 WHERE user_id = ?2"},
};

void Rename(Backend& backend, const std::string& from, const std::string& to) {
    for (const Place& place : Places) {
        if (backend.Store.QueryOne("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {place.Table})
                .IsNull())
            continue;
        // The quotes make the match a whole JSON string, so the id "AB1" is not replaced inside
        // "AB12".
        if (place.InText)
            backend.Store.Query(place.Statement, {"\"" + from + "\"", "\"" + to + "\""});
        else
            backend.Store.Query(place.Statement, {to, from});
    }
}

} // namespace

// The step is 1 to 37, as Range leaves out its upper end. After 10000000, a step of 5 stores
// 10000005 and gives an id such as "QK10000005". When the numbers run out it throws before storing
// anything.
std::string UserIds::Next(Backend& backend, Random& dice) {
    const int64_t number = LastIssued(backend) + dice.Range(int64_t{1}, LargestStep + 1);
    if (number > LastNumber)
        throw Refusal(503, "No user ids are left");
    Issue(backend, number);
    const auto letter = [&dice] { return static_cast<char>('A' + dice.Next(26)); };
    return Format("{}{}{:08}", letter(), letter(), number);
}

bool UserIds::IsWellFormed(std::string_view id) {
    // The length is compared first, so the letters are not read from an id that is too short.
    return id.size() == 2 + Digits && id[0] >= 'A' && id[0] <= 'Z' && id[1] >= 'A' && id[1] <= 'Z' &&
           id.substr(2).find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<int64_t> UserIds::NumberOf(std::string_view id) {
    return IsWellFormed(id) ? ParseLong(id.substr(2)) : std::nullopt;
}

// Taking the larger of the two keeps the number from falling: with 10000050 issued, reserving
// 10000020 changes nothing.
void UserIds::Reserve(Backend& backend, int64_t number) {
    Issue(backend, std::max(LastIssued(backend), number));
}

// Safe to repeat at each start: ids that are already well-formed only raise the number, and the
// others are collected in order to be renamed.
void UserIds::Migrate(Backend& backend) {
    int64_t last = LastIssued(backend);
    std::vector<std::string> old;
    // The world is always made before the first player.
    for (const Json& row : backend.Store.Query("SELECT user_id FROM people ORDER BY rowid")) {
        const std::string id = row["user_id"].TryString();
        if (const auto number = NumberOf(id))
            last = std::max(last, *number);
        else
            old.push_back(id);
    }
    for (const Json& row : backend.Store.Query("SELECT user_id FROM players ORDER BY created_at, rowid")) {
        const std::string id = row["user_id"].TryString();
        if (const auto number = NumberOf(id))
            last = std::max(last, *number);
        else
            old.push_back(id);
    }
    // Has to come before the first call of Next, which continues from the stored number and could
    // otherwise issue one that a well-formed id already has.
    Issue(backend, last);
    if (old.empty())
        return;
    // Rename changes a table and those that refer to it in separate statements, so references do
    // not match in between. SQLite now checks them at the commit, and the setting ends with that
    // transaction.
    backend.Store.Execute("PRAGMA defer_foreign_keys = ON");
    for (const std::string& id : old)
        Rename(backend, id, Next(backend, backend.Dice));
}

REGISTER_SERVER_FEATURE(.Tables = "CREATE TABLE IF NOT EXISTS user_numbers (last INTEGER NOT NULL)",
                        .OnStart = UserIds::Migrate);

} // namespace server
