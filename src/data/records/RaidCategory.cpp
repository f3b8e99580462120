/*
 * Runs loot through chains of arithmetic steps, and reads and writes those steps as short texts
 * such as "x 3". ReadJson fills a category, and ApplyAll then applies its Multipliers in order.
 * Alternatives are groups of two in memory but one flat list in JSON.
 */
#include "data/records/RaidCategory.h"

#include "core/Saturating.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <limits>

// Sums and products go through Saturating, so large loot does not wrap around. An unlisted
// operator counts as an addition, like '+'.
int64_t RaidMultiplier::Apply(int64_t loot) const {
    switch (Type) {
    case '-': return Saturating::Subtract(loot, Value);
    case '/':
    case ':':
        // Integer division by zero is undefined in C++, so such a step gives 0.
        if (Value == 0)
            return 0;
        // The lowest value divided by -1 does not fit in 64 bits, so the result is the highest
        // value.
        return loot == std::numeric_limits<int64_t>::min() && Value == -1 ? std::numeric_limits<int64_t>::max()
                                                                          : loot / Value;
    case 'x': return Saturating::Multiply(loot, Value);
    default: return Saturating::Add(loot, Value);
    }
}

// Undoes a step only as far as Apply kept the information: 7 divided by 2 gives 3, and the reverse
// gives 6.
int64_t RaidMultiplier::ReverseApply(int64_t loot) const {
    switch (Type) {
    case '-': return Saturating::Add(loot, Value);
    case '/':
    // Dividing by 0 gave 0, from which the loot cannot be recovered; a factor of 1 leaves the
    // number as it is.
    case ':': return Saturating::Multiply(loot, Value == 0 ? 1 : Value);
    case 'x':
        if (Value == 0)
            return loot;
        return loot == std::numeric_limits<int64_t>::min() && Value == -1 ? std::numeric_limits<int64_t>::max()
                                                                          : loot / Value;
    default: return Saturating::Subtract(loot, Value);
    }
}

// Stricter than Apply: the operator must be one of the five, and the operand above 0.
bool RaidMultiplier::ValidateMultiplierData() const {
    return std::string_view("+-/:x").find(Type) != std::string_view::npos && Value > 0;
}

std::string RaidMultiplier::ToString() const {
    return Format("{} {}", Type, Value);
}

// The operator is the first character and the operand starts at the third; the one between is
// skipped unchecked. "x 3" gives 'x' and 3, and a text of up to two characters gives a default
// step.
RaidMultiplier RaidMultiplier::FromString(std::string_view text) {
    if (text.size() <= 2)
        return {};
    return {.Type = text[0], .Value = ParseLong(text.substr(2)).value_or(0)};
}

// The order of the steps counts: 100 through "+ 10" and "x 2" gives 220, the other way round 210.
int64_t RaidCategory::ApplyAll(int64_t loot) const {
    for (const RaidMultiplier& multiplier : Multipliers)
        loot = multiplier.Apply(loot);
    return loot;
}

namespace {

/// False when a step's operand is not a whole number.
bool ReadMultipliers(const Json& json, std::vector<RaidMultiplier>& multipliers) {
    multipliers.clear();
    if (json.IsArray())
        for (const Json& item : json.Items()) {
            const std::string& text = item.TryString();
            // A text too short for an operand passes and becomes a default step, but a bad number
            // rejects the whole list.
            if (text.size() > 2 && !ParseLong(std::string_view(text).substr(2)))
                return false;
            multipliers.push_back(RaidMultiplier::FromString(text));
        }
    return true;
}

} // namespace

bool RaidCategory::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    // Both lists are parsed into locals first, so a failed read leaves the category unchanged.
    std::vector<RaidMultiplier> multipliers;
    std::vector<RaidMultiplier> flat;
    if (!ReadMultipliers(json["Multipliers"], multipliers) || !ReadMultipliers(json["Alternatives"], flat))
        return false;
    BaseLoot = json["BaseLoot"].TryLong();
    Multipliers = std::move(multipliers);
    Alternatives.clear();
    // Cuts the flat list into pairs; std::min stops the last one at the end, so five steps give
    // groups of 2, 2 and 1.
    for (size_t i = 0; i < flat.size(); i += 2)
        Alternatives.emplace_back(flat.begin() + static_cast<ptrdiff_t>(i),
                                  flat.begin() + static_cast<ptrdiff_t>(std::min(i + 2, flat.size())));
    return true;
}

Json RaidCategory::ToJson() const {
    Json multipliers = Json::Array();
    for (const RaidMultiplier& multiplier : Multipliers)
        multipliers.Add(multiplier.ToString());
    Json alternatives = Json::Array();
    // Group borders are not written. A group of one before the last would therefore shift the
    // pairs on the next read.
    for (const auto& group : Alternatives)
        for (const RaidMultiplier& multiplier : group)
            alternatives.Add(multiplier.ToString());
    return Json::Object({{"BaseLoot", BaseLoot}, {"Multipliers", multipliers}, {"Alternatives", alternatives}});
}
