#pragma once

#include "data/profile/Upgrades.h"
#include "data/records/RaidCategory.h"

#include <optional>
#include <string>
#include <vector>

class Json;
enum class SpinResultType;

/// What a listed spin fixes about the attack or raid that follows it, and optionally the attacked village. It is
/// read from the spin row's own keys.
struct VictimOverrideData {
    static constexpr const char* KeyVictimLoot = "VL";
    static constexpr const char* KeyAdditionalData = "AD";
    static constexpr const char* KeyMultiplier = "M";
    static constexpr const char* KeyResult = "OC";
    static constexpr const char* KeyTargetLevelMin = "TLMin";
    static constexpr const char* KeyTargetLevelMax = "TLMax";
    static constexpr const char* KeyUnit = "U";

    /// 0: no attack override.
    int64_t VictimLoot = 0;
    /// An attack's "0" (no shield) or "1" (shielded); a raid's share of the base loot as a decimal fraction.
    std::string AdditionalData;
    /// One place for each "M" key; an empty value leaves its place empty.
    std::vector<std::optional<RaidMultiplier>> Multipliers;
    /// A raid's fixed result as a decimal number.
    std::string Outcome;
    /// The attacked village, when the row gives both level bounds; its level is drawn between them when asked for.
    std::optional<Upgrades> Upgrades;
    int TargetLevelMin = 0;
    int TargetLevelMax = 0;

    /// Never fails: what is missing or unreadable is left out.
    static VictimOverrideData Deserialize(const Json& json);

    bool GetDataAsAttackType(bool& isShielded) const;
    bool IsAttackDataValid() const;
    bool IsRaidDataValid(SpinResultType resultType, bool& multipliersNotSet) const;
    bool IsRaidValid(int count, bool& hasEnoughMultipliers, bool& multipliersNotSet) const;
    bool GetDataAsRaidType(double& baseLootPercentage) const;
    bool GetResultAsRaidType(double& result) const;
    bool HasAnyDataFilled(bool attack) const;
};
