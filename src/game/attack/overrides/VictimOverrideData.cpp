/*
 * Reads the fixed outcome of an attack or raid from a JSON row and tells whether it is complete
 * enough to use. Deserialize keeps the loose fields as text, and the getters parse that text on
 * each call, so the same field can be a shield flag for an attack or a loot share for a raid. The
 * validity checks build on those getters.
 */
#include "game/attack/overrides/VictimOverrideData.h"

#include "economy/kinds/SpinResultType.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"

#include <algorithm>

namespace {

// Lets a row write a value either as a string or as a bare number; null becomes empty text.
std::string TextOf(const Json& value) {
    if (value.IsString())
        return value.TryString();
    if (value.IsNull())
        return {};
    return value.ToText();
}

/// A sign and its operand, "x3" or "-250"; grave accents are dropped. Empty, or an operand that is not an integer,
/// gives nothing.
std::optional<RaidMultiplier> ReadMultiplier(std::string text) {
    std::erase(text, '`');
    text = std::string(Strings::Trim(text));
    if (text.empty())
        return std::nullopt;
    // The first character is taken as the sign whatever it is, and the rest is trimmed again: "x
    // 3" gives 'x' and 3, and "-250" gives '-' and a positive 250.
    const auto operand = ParseLong(Strings::Trim(std::string_view(text).substr(1)));
    if (!operand)
        return std::nullopt;
    return RaidMultiplier{text[0], *operand};
}

/// "level_damaged": a level from 0 to 5, and 1 for damaged.
std::optional<UnitState> ReadUnit(std::string_view text) {
    const size_t separator = text.find('_');
    if (separator == std::string_view::npos)
        return std::nullopt;
    const auto level = ParseInt(text.substr(0, separator));
    const auto damaged = ParseInt(text.substr(separator + 1));
    // "3_1" is a damaged unit of level 3, and "6_0" is refused. A second number other than 1 reads
    // as undamaged.
    if (!level || !damaged || *level < 0 || *level > 5)
        return std::nullopt;
    return UnitState{.Level = *level, .Damaged = *damaged == 1};
}

bool StartsWith(std::string_view key, std::string_view prefix) {
    return key.size() >= prefix.size() && key.substr(0, prefix.size()) == prefix;
}

} // namespace

VictimOverrideData VictimOverrideData::Deserialize(const Json& json) {
    VictimOverrideData data;
    if (!json.IsObject())
        return data;
    data.VictimLoot = json[KeyVictimLoot].IsString() ? ParseLong(json[KeyVictimLoot].TryString()).value_or(0)
                                                     : json[KeyVictimLoot].TryLong();
    data.AdditionalData = TextOf(json[KeyAdditionalData]);
    data.Outcome = TextOf(json[KeyResult]);
    std::vector<UnitState> units;
    for (const JsonMember& member : json.Members()) {
        // Keys match by prefix, so "M1" and "M2" each add a place, in member order. An unreadable
        // multiplier still adds an empty place, whereas an unreadable unit adds none.
        if (StartsWith(member.Key, KeyMultiplier))
            data.Multipliers.push_back(ReadMultiplier(TextOf(member.Value)));
        else if (StartsWith(member.Key, KeyUnit))
            // A unit that cannot be read is left out, so that the village has no empty places.
            if (const auto unit = ReadUnit(TextOf(member.Value)))
                units.push_back(*unit);
    }
    const auto min = ParseInt(TextOf(json[KeyTargetLevelMin]));
    const auto max = ParseInt(TextOf(json[KeyTargetLevelMax]));
    // Both bounds are needed, otherwise the units read above are dropped. Bounds in the wrong
    // order are swapped: 9 and 4 become 4 to 9, and the village starts at level 4.
    if (min && max) {
        data.TargetLevelMin = std::min(*min, *max);
        data.TargetLevelMax = std::max(*min, *max);
        data.Upgrades = ::Upgrades{.VillageLevel = data.TargetLevelMin, .Units = std::move(units)};
    }
    return data;
}

bool VictimOverrideData::GetDataAsAttackType(bool& isShielded) const {
    const auto value = ParseInt(AdditionalData);
    isShielded = value == 1;
    // An empty optional equals neither number, so unreadable text fails here just as "2" does.
    if (value == 0 || value == 1)
        return true;
    isShielded = false;
    return false;
}

bool VictimOverrideData::IsAttackDataValid() const {
    bool shielded = false;
    return VictimLoot != 0 && GetDataAsAttackType(shielded);
}

bool VictimOverrideData::IsRaidValid(int count, bool& hasEnoughMultipliers, bool& multipliersNotSet) const {
    // Only filled places count, and the number must match exactly: four filled places do not suit
    // a count of 3. The second flag means that no place is filled but the fixed result is a
    // number.
    const auto set = std::ranges::count_if(Multipliers, [](const auto& place) { return place.has_value(); });
    double result = 0;
    multipliersNotSet = set == 0 && GetResultAsRaidType(result);
    hasEnoughMultipliers = set == count;
    return hasEnoughMultipliers;
}

bool VictimOverrideData::IsRaidDataValid(SpinResultType resultType, bool& multipliersNotSet) const {
    multipliersNotSet = false;
    int count = 0;
    if (resultType == SpinResultType::DoubleRaid)
        count = 4;
    else if (resultType == SpinResultType::Raid)
        count = 3;
    else
        return false;
    bool enough = false;
    IsRaidValid(count, enough, multipliersNotSet);
    double share = 0;
    // A raid passes in two ways. With "500" as its result and no multipliers it passes at once;
    // otherwise it needs the exact number of multipliers, a loot other than 0 and a readable
    // share.
    return multipliersNotSet || (enough && VictimLoot != 0 && GetDataAsRaidType(share));
}

bool VictimOverrideData::GetDataAsRaidType(double& baseLootPercentage) const {
    const auto value = ParseDouble(AdditionalData);
    baseLootPercentage = value.value_or(0);
    // The return value tells a written 0 from text that cannot be read, since both give 0 in the
    // out parameter.
    return value.has_value();
}

bool VictimOverrideData::GetResultAsRaidType(double& result) const {
    const auto value = ParseDouble(Outcome);
    result = value.value_or(0);
    return value.has_value();
}

bool VictimOverrideData::HasAnyDataFilled(bool attack) const {
    if (attack) {
        bool shielded = false;
        // A shield flag of "0" counts as filled, even when the loot is 0.
        return VictimLoot != 0 || GetDataAsAttackType(shielded);
    }
    double number = 0;
    return VictimLoot != 0 || GetDataAsRaidType(number) ||
           std::ranges::all_of(Multipliers, [](const auto& place) { return place.has_value(); }) ||
           GetResultAsRaidType(number);
}
