/*
 * Value types that identify the building event's art by plain numbers. Each compares all its
 * fields and hashes the same ones, so equal keys have equal hashes. The two quality types wrap a
 * building or background key and extend its hash and text with an `AssetQuality`.
 */
#pragma once

#include "assets/game/AssetQuality.h"
#include "core/math/Hashing.h"
#include "engine/base/Format.h"

#include <functional>

// The keys of the building event's art.

struct BuildingEventBuildingVisual {
    int Location = 0;
    int ID = 0;
    int Upgrade = 0;
    int Theme = 0;

    bool operator==(const BuildingEventBuildingVisual&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Location, ID, Upgrade, Theme); }
    std::string ToString() const {
        // The text uses other words than the fields: `ID` is printed as Building and `Upgrade` as
        // Level.
        return Format("BuildingEventBuilding Location: {} Building: {} Level: {} Theme: {}", Location, ID, Upgrade,
                      Theme);
    }
};

struct BuildingEventBackground {
    int Village = 0;
    int Theme = 0;

    bool operator==(const BuildingEventBackground&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Village, Theme); }
    // `Village` is printed as Level.
    std::string ToString() const { return Format("BuildingEventBackground. Level: {} Theme: {}", Village, Theme); }
};

struct BuildingEventSupply {
    int SupplyId = 0;
    int Theme = 0;

    bool operator==(const BuildingEventSupply&) const = default;
    int GetHashCode() const { return Hashing::OfFields(SupplyId, Theme); }
    std::string ToString() const { return Format("Supply: {} Theme: {}", SupplyId, Theme); }
};

struct BuildingEventBuildingQuality {
    BuildingEventBuildingVisual Building;
    AssetQuality Quality = AssetQuality::None;

    bool operator==(const BuildingEventBuildingQuality&) const = default;
    // The inner key's hash goes in as one number, so the formula for a building stays in one
    // place.
    int GetHashCode() const { return Hashing::OfFields(Building.GetHashCode(), Quality); }
    std::string ToString() const { return Building.ToString() + " Quality: " + ::ToString(Quality); }
};

struct BuildingEventBackgroundQuality {
    BuildingEventBackground Address;
    AssetQuality Quality = AssetQuality::None;

    bool operator==(const BuildingEventBackgroundQuality&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Address.GetHashCode(), Quality); }
    std::string ToString() const { return Address.ToString() + " Quality: " + ::ToString(Quality); }
};

// Unordered containers find the hash of a key through these specialisations, which forward to
// `GetHashCode`.
template <>
struct std::hash<BuildingEventBuildingVisual> : Hashing::ByHashCode {};
template <>
struct std::hash<BuildingEventBackground> : Hashing::ByHashCode {};
template <>
struct std::hash<BuildingEventSupply> : Hashing::ByHashCode {};
