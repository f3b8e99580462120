/*
 * Defines two value keys, a building step and that step at one quality, which can serve in
 * unordered containers through the hash specialisations at the end.
 */
#pragma once

#include "assets/game/AssetQuality.h"
#include "core/math/Hashing.h"
#include "engine/base/Format.h"

#include <functional>

/// A village's building at one step of its construction.
struct VillageUnitID {
    int VillageID = 0;
    int UnitID = 0;
    int Upgrade = 0;

    bool operator==(const VillageUnitID&) const = default;
    // The defaulted equality takes in a new field by itself, but this list does not: add the field
    // here too, or keys that differ only in it will share a hash.
    int GetHashCode() const { return Hashing::OfFields(VillageID, UnitID, Upgrade); }
    std::string ToString() const { return Format("Village: {} Unit: {} Upgrade: {}", VillageID, UnitID, Upgrade); }
};

struct VillageUnitAsset {
    VillageUnitID UnitID;
    AssetQuality Quality = AssetQuality::None;

    bool operator==(const VillageUnitAsset&) const = default;
    int GetHashCode() const { return Hashing::OfFields(UnitID.GetHashCode(), Quality); }
    std::string ToString() const { return UnitID.ToString() + " Quality: " + ::ToString(Quality); }
};

template <>
struct std::hash<VillageUnitID> : Hashing::ByHashCode {};
template <>
struct std::hash<VillageUnitAsset> : Hashing::ByHashCode {};
