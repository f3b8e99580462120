/*
 * Credits village units with coins as time passes and damages one on request. The player's last
 * uploaded profile is never written here: changes go out through DataEdits as pending edits, and
 * VillageOf lays these over the upload, so income and damage both start from what was already
 * handed out. The clock hook enrols new players in village_income, finds those whose last count is
 * an hour old, and pays each unit up to its cap.
 */
#include "server/features/Villages.h"

#include "engine/system/Random.h"
#include "server/Feature.h"
#include "server/Players.h"
#include "server/features/DataEdits.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

constexpr const char* VillageTables = R"(
    CREATE TABLE IF NOT EXISTS village_income (
        user_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        at INTEGER NOT NULL))";

/// The income is counted out once an hour, for the time since the last count.
constexpr int64_t IncomeStepSeconds = 3600;
/// The game's table of villages, from which the server reads what a unit can hold and how fast it fills.
constexpr const char* VillageTable = "UpgradeCosts.json";

// Level 0 stands for a unit that is not built; such a unit neither earns nor can be damaged.
// Income is what already waits in it and counts against its cap.
struct Unit {
    int64_t Level = 0;
    bool Damaged = false;
    int64_t Income = 0;
};

struct Village {
    int64_t Level = 0;
    std::vector<Unit> Units;
};

/// The last upload's village, with what the game has not yet applied.
Village VillageOf(Backend& backend, const std::string& userId) {
    // An unknown player yields a village without units, so the callers' loops simply do nothing.
    Village village;
    const auto player = Players::Find(backend, userId);
    if (!player)
        return village;
    const Json upgrades = Players::Profile(backend, *player)["Upgrades"];
    village.Level = upgrades["VillageLevel"].TryLong();
    for (const Json& unit : upgrades["Units"].Items())
        village.Units.push_back({.Level = unit["Level"].TryLong(),
                                 .Damaged = unit["Damaged"].TryBool(),
                                 .Income = unit["Income"].TryLong()});
    // Asks for as many entries as the upload has units, because the loop below reads both lists by
    // the same index.
    const auto pending = DataEdits::PendingUnits(backend, userId, static_cast<int>(village.Units.size()));
    for (size_t unit = 0; unit < village.Units.size(); ++unit) {
        village.Units[unit].Damaged |= pending[unit].Damaged;
        village.Units[unit].Income += pending[unit].Income;
    }
    return village;
}

/// What a unit of this step holds at most, and the hours that it takes to fill: the village's row of the table, or
/// the last row for a village beyond it.
std::pair<int64_t, double> CapOf(const Json& table, int64_t villageLevel, int unit, int64_t level) {
    const size_t rows = table.Size();
    // Leaves before `rows - 1` could wrap around. The caller skips a unit whose hours are 0.
    if (rows == 0 || level < 1)
        return {0, 0};
    // The village level is the row index itself, while a unit's level counts from 1. With 20 rows,
    // village level 25 reads row 19, and unit level 1 reads the first cap.
    const Json& row = table[std::min(static_cast<size_t>(std::max<int64_t>(villageLevel, 0)), rows - 1)];
    const Json& data = row[static_cast<size_t>(unit)];
    const Json& caps = data["MaxCaps"];
    if (!caps.IsArray() || static_cast<size_t>(level) > caps.Size())
        return {0, 0};
    return {std::max<int64_t>(caps[static_cast<size_t>(level - 1)].TryLong(), 0), data["CapInHours"].TryDouble()};
}

void CountIncome(Backend& backend, const Json& table, const std::string& userId, int64_t seconds) {
    const Village village = VillageOf(backend, userId);
    for (size_t unit = 0; unit < village.Units.size(); ++unit) {
        const Unit& state = village.Units[unit];
        if (state.Damaged || state.Level < 1)
            continue;
        const auto [cap, hours] = CapOf(table, village.Level, static_cast<int>(unit), state.Level);
        if (cap <= state.Income || hours <= 0)
            continue;
        // A cap of 100 that fills in 8 hours earns 12.5 coins in 3600 seconds, paid as 12; with 95
        // already waiting, only 5 are added.
        const double earned = static_cast<double>(cap) / hours * static_cast<double>(seconds) / 3600.0;
        const int64_t coins = std::min(static_cast<int64_t>(std::floor(earned)), cap - state.Income);
        if (coins > 0)
            DataEdits::AddUnitIncome(backend, userId, static_cast<int>(unit), coins);
    }
}

void IncomeRounds(Backend& backend) {
    // A new player's clock starts now, so their first count comes an hour later and pays nothing
    // for earlier time.
    backend.Store.Query("INSERT INTO village_income (user_id, at) SELECT user_id, ? FROM players "
                        "WHERE user_id NOT IN (SELECT user_id FROM village_income)",
                        {backend.Now});
    const auto due =
        backend.Store.Query("SELECT user_id, at FROM village_income WHERE at <= ?", {backend.Now - IncomeStepSeconds});
    if (due.empty())
        return;
    const Json table = Json::Parse(backend.Files.Load(VillageTable));
    for (const Json& row : due) {
        const std::string userId = row["user_id"].TryString();
        CountIncome(backend, table, userId, backend.Now - row["at"].TryLong());
        // Moves to the present even when nothing was paid, so hours spent damaged or full are not
        // made up later. A count made after 5400 seconds has paid for all of them.
        backend.Store.Query("UPDATE village_income SET at = ? WHERE user_id = ?", {backend.Now, userId});
    }
}

} // namespace

bool Villages::DamageUnit(Backend& backend, const std::string& userId, Random& dice) {
    const Village village = VillageOf(backend, userId);
    std::vector<int> whole;
    for (size_t unit = 0; unit < village.Units.size(); ++unit)
        if (village.Units[unit].Level > 0 && !village.Units[unit].Damaged)
            whole.push_back(static_cast<int>(unit));
    if (whole.empty())
        return false;
    // The draw picks a place in `whole`, not a unit: with units 0, 2 and 3 whole, a draw of 1
    // damages unit 2.
    DataEdits::DamageUnit(backend, userId, whole[static_cast<size_t>(dice.Next(static_cast<int>(whole.size())))]);
    return true;
}

REGISTER_SERVER_FEATURE(.Tables = VillageTables, .OnClock = IncomeRounds);

} // namespace server
