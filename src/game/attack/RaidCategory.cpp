/*
 * Applies and reverses the steps that turn a raid's base loot into its payout, and reads and
 * writes them as short texts in JSON. Each step is a sign and an operand, and the same text form
 * serves both directions. Add, subtract and multiply go through the saturating helpers.
 */
#include "game/attack/RaidCategory.h"

#include "core/Saturating.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/json/JsonFields.h"

int64_t RaidMultiplier::Apply(int64_t loot) const {
    switch (Type) {
    case '-': return Saturating::Subtract(loot, Value);
    case '/':
    // An operand of 0, which unreadable text also yields, leaves the loot as it is instead of
    // dividing by zero.
    case ':': return Value == 0 ? loot : loot / Value;
    case 'x': return Saturating::Multiply(loot, Value);
    default: return Saturating::Add(loot, Value);
    }
}

// Whole-number division drops the remainder, so a reversed division can come out lower: 100 with
// "/ 3" gives 33, and back gives 99.
int64_t RaidMultiplier::ReverseApply(int64_t loot) const {
    switch (Type) {
    case '-': return Saturating::Add(loot, Value);
    case '/':
    case ':': return Saturating::Multiply(loot, Value == 0 ? 1 : Value);
    case 'x': return Value == 0 ? loot : loot / Value;
    default: return Saturating::Subtract(loot, Value);
    }
}

JSON_FIELDS(RaidLootCaps, ID, Min, Max)

bool RaidMultiplier::ValidateMultiplierData() const {
    return std::string_view("+-/:x").find(Type) != std::string_view::npos && Value > 0;
}

std::string RaidMultiplier::ToString() const {
    return Format("{} {}", Type, Value);
}

RaidMultiplier RaidMultiplier::FromString(std::string_view text) {
    if (text.size() <= 2)
        return {};
    // In "x 3" the sign is at 0, the skipped space at 1, and the operand starts at 2.
    return {.Type = text[0], .Value = ParseLong(text.substr(2)).value_or(0)};
}

namespace {

std::vector<RaidMultiplier> ReadMultipliers(const Json& json) {
    std::vector<RaidMultiplier> multipliers;
    if (json.IsArray())
        for (const Json& item : json.Items())
            multipliers.push_back(RaidMultiplier::FromString(item.TryString()));
    return multipliers;
}

} // namespace

bool RaidCategory::ReadJson(const Json& json) {
    // Anything but an object is refused before a field is touched, so the old contents remain.
    if (!json.IsObject())
        return false;
    BaseLoot = json["BaseLoot"].TryLong();
    Multipliers = ReadMultipliers(json["Multipliers"]);
    Alternatives.clear();
    const std::vector<RaidMultiplier> flat = ReadMultipliers(json["Alternatives"]);
    // The flat list is cut into pairs, and an odd last entry forms a group of its own: five
    // entries become groups of 2, 2 and 1.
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
    // Groups are written out flat again, in order, which is the form ReadJson cuts into pairs.
    for (const auto& group : Alternatives)
        for (const RaidMultiplier& multiplier : group)
            alternatives.Add(multiplier.ToString());
    return Json::Object({{"BaseLoot", BaseLoot}, {"Multipliers", multipliers}, {"Alternatives", alternatives}});
}

void RaidResultData::Map(JsonMapper& m) {
    m("Loot", Loot);
    m("Target", TargetId);
    m("FbName", FbName);
    m("FbId", FbId);
    m("UserId", UserId);
}
