/*
 * Maps the village level and its units to JSON, collects a unit's income, and formats both as
 * text.
 */
#include "data/profile/Upgrades.h"

#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>
#include <optional>
#include <utility>

// Hands out the income and zeroes it in one step, so a second call returns 0. The update time goes
// back to "no date" with it.
int64_t UnitState::GetIncomeAndReset() {
    LastUpdated = DateTime::MinValue();
    return std::exchange(Income, 0);
}

// A damaged unit at level 3 with 250 income reads [3,True,250].
std::string UnitState::ToString() const {
    return Format("[{},{},{}]", Level, Damaged ? "True" : "False", Income);
}

namespace {

/// Whole Unix seconds. A text that holds no number at all is 1970 itself, where any other value of no use (a negative
/// count, a fraction, an object) is no date.
struct LastUpdatedSeconds {
    static void Serialize(const DateTime& time, Json& json) { json = time.ToUnixTimestamp(); }

    static DateTime Deserialize(const Json& json) {
        std::optional<int64_t> seconds;
        // Numbers may also arrive as text. Other kinds leave the seconds unset and end up as
        // MinValue.
        if (json.IsInt() || json.IsLong() || json.IsString())
            seconds = json.AsLong();
        if (json.IsString() && !seconds)
            return DateTime::FromUnixTimestamp(0);
        // The range is checked before the conversion, so a count such as -5, or one past the last
        // date, gives MinValue.
        if (!seconds || *seconds < 0 || *seconds > DateTime::MaxValue().ToUnixTimestamp())
            return DateTime::MinValue();
        return DateTime::FromUnixTimestamp(*seconds);
    }
};

} // namespace

void UnitState::Map(JsonMapper& m) {
    m("Level", Level);
    m("Damaged", Damaged);
    m("Income", Income);
    m.With("LastUpdated", LastUpdated, LastUpdatedSeconds{});
}

// False when there are no units.
bool Upgrades::AnyDamaged() const {
    return std::ranges::any_of(Units, &UnitState::Damaged);
}

std::string Upgrades::ToString() const {
    std::string units;
    for (const UnitState& unit : Units)
        units += (units.empty() ? "" : ",") + unit.ToString();
    return Format("Level: {}, Units: [{}]", VillageLevel, units);
}

void Upgrades::Map(JsonMapper& m) {
    m("VillageLevel", VillageLevel);
    m("ShowLastLevelPopup", ShowLastLevelPopup);
    m("Units", Units);
    m("LevelsBoughtAhead", LevelsBoughtAhead);
}
