/*
 * Queues changes that the server makes to a player's state until the game has taken them over. The
 * public methods add rows to data_edits, and EditsOf hands them out as lists. An upload whose
 * claim time is later than a row's shows that the game has it, and ForgetAppliedEdits then deletes
 * the row. PendingUnits sums up what still waits for each village unit.
 */
#include "server/features/DataEdits.h"

#include "server/Feature.h"
#include "server/Players.h"

#include <algorithm>

// Times are whole seconds, and the game cannot tell whether an edit from the very second of a sync was part of it.
// So an edit is dated one second ahead, which is after every sync so far, and no sync sees edits until that second
// has passed.

namespace server {
namespace {

// The list must be one of the four keys that EditsOf creates, since it looks the list up by this
// name and uses the result unchecked.
void AddEdit(Backend& backend, const std::string& userId, const char* list, int type, int64_t amount) {
    backend.Store.Query("INSERT INTO data_edits (user_id, list, time, type, amount) VALUES (?, ?, ?, ?, ?)",
                        {userId, list, backend.Now + 1, type, amount});
}

Json EditsOf(Backend& backend, const Player& player) {
    Json edits = Json::Object({{"Currencies", Json::Array()},
                               {"ReturningReward", Json::Array()},
                               {"DamagedUnits", Json::Array()},
                               {"UnitIncome", Json::Array()}});
    for (const Json& row :
         backend.Store.Query("SELECT * FROM data_edits WHERE user_id = ? ORDER BY id", {player.UserId})) {
        // One edit that is too new holds back the whole answer. An edit made at second 100 is
        // dated 101, so reads at 100 and 101 give null and a read at 102 gives every list.
        if (row["time"].TryLong() >= backend.Now)
            return {};
        const std::string list = row["list"].TryString();
        // A unit's edits name it by its place in the village.
        if (list == "DamagedUnits")
            edits.Find(list)->Add(Json::Object({{"Index", row["type"]}, {"Time", row["time"]}}));
        else if (list == "UnitIncome")
            edits.Find(list)->Add(
                Json::Object({{"Index", row["type"]}, {"Time", row["time"]}, {"Amount", row["amount"]}}));
        else
            edits.Find(list)->Add(
                Json::Object({{"Time", row["time"]}, {"Type", row["type"]}, {"Amount", row["amount"]}}));
    }
    return edits;
}

// The comparison is strict, to match EditsOf: an edit dated 101 stays after a claim at 101 and
// goes after one at 102.
void ForgetAppliedEdits(Backend& backend, const Player& player, const Json& profile) {
    backend.Store.Query("DELETE FROM data_edits WHERE user_id = ? AND time < ?",
                        {player.UserId, profile["GameStats"]["LastTimeServerItemsClaimed"].TryLong()});
}

// The type column holds a kind for the first two lists and a unit's index for the other two. The
// rising id keeps edits in the order in which they were made.
constexpr const char* DataEditTables = R"(
    CREATE TABLE IF NOT EXISTS data_edits (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        list TEXT NOT NULL,
        time INTEGER NOT NULL,
        type INTEGER NOT NULL,
        amount INTEGER NOT NULL))";

} // namespace

void DataEdits::AddCurrency(Backend& backend, const std::string& userId, int type, int64_t amount) {
    AddEdit(backend, userId, "Currencies", type, amount);
}

void DataEdits::AddReturningReward(Backend& backend, const std::string& userId, int type, int64_t amount) {
    AddEdit(backend, userId, "ReturningReward", type, amount);
}

// The amount is 0 because the column may not be null; EditsOf leaves it out for this list.
void DataEdits::DamageUnit(Backend& backend, const std::string& userId, int unit) {
    AddEdit(backend, userId, "DamagedUnits", unit, 0);
}

void DataEdits::AddUnitIncome(Backend& backend, const std::string& userId, int unit, int64_t coins) {
    AddEdit(backend, userId, "UnitIncome", unit, coins);
}

// Counts every stored edit, even one too new for EditsOf to hand out. A negative number of units
// gives an empty result.
std::vector<DataEdits::PendingUnit> DataEdits::PendingUnits(Backend& backend, const std::string& userId, int units) {
    std::vector<PendingUnit> pending(static_cast<size_t>(std::max(units, 0)));
    // Grouping leaves one row for each list and unit, so plain assignment is enough below: incomes
    // of 300 and 200 for unit 2 arrive as 500.
    for (const Json& row : backend.Store.Query("SELECT list, type, sum(amount) AS amount FROM data_edits "
                                               "WHERE user_id = ? AND list IN ('DamagedUnits', 'UnitIncome') "
                                               "GROUP BY list, type",
                                               {userId})) {
        const int64_t unit = row["type"].TryLong(-1);
        // Skips edits for a place outside the village, which would write past the end of the
        // vector.
        if (unit < 0 || unit >= units)
            continue;
        if (row["list"].TryString() == "DamagedUnits")
            pending[static_cast<size_t>(unit)].Damaged = true;
        else
            pending[static_cast<size_t>(unit)].Income = row["amount"].TryLong();
    }
    return pending;
}

REGISTER_SERVER_FEATURE(.Tables = DataEditTables,
                        .Sections = {{.Key = "DataEdits", .Read = EditsOf, .InSmallAnswer = true}},
                        .OnUpload = ForgetAppliedEdits);

} // namespace server
