#include "server/features/DataEdits.h"

#include "server/Feature.h"
#include "server/Players.h"

// Times are whole seconds, and the game cannot tell whether an edit from the very second of a sync was part of it.
// So an edit is dated one second ahead, which is after every sync so far, and no sync sees edits until that second
// has passed.

namespace server {
namespace {

void AddEdit(Backend& backend, const std::string& userId, const char* list, int type, int64_t amount) {
    backend.Store.Query("INSERT INTO data_edits (user_id, list, time, type, amount) VALUES (?, ?, ?, ?, ?)",
                        {userId, list, backend.Now + 1, type, amount});
}

Json EditsOf(Backend& backend, const Player& player) {
    Json edits = Json::Object({{"Currencies", Json::Array()}, {"ReturningReward", Json::Array()}});
    for (const Json& row :
         backend.Store.Query("SELECT * FROM data_edits WHERE user_id = ? ORDER BY id", {player.UserId})) {
        if (row["time"].TryLong() >= backend.Now)
            return {};
        edits.Find(row["list"].TryString())
            ->Add(Json::Object({{"Time", row["time"]}, {"Type", row["type"]}, {"Amount", row["amount"]}}));
    }
    return edits;
}

void ForgetAppliedEdits(Backend& backend, const Player& player, const Json& profile) {
    backend.Store.Query("DELETE FROM data_edits WHERE user_id = ? AND time < ?",
                        {player.UserId, profile["GameStats"]["LastTimeServerItemsClaimed"].TryLong()});
}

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

REGISTER_SERVER_FEATURE(.Tables = DataEditTables,
                        .Sections = {{.Key = "DataEdits", .Read = EditsOf, .InSmallAnswer = true}},
                        .OnUpload = ForgetAppliedEdits);

} // namespace server
