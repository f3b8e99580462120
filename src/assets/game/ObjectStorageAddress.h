#pragma once

#include "assets/game/BuildingEventAssets.h"
#include "engine/base/Enum.h"

enum class TlEventType;
enum class TournamentThemeType;

NAMED_ENUM(ObjectStorageType, None = 0, Tournament, Event, SpecialOffer, SpecialOfferTitle, EventTitle,
           BuildingEventMapUnit, BuildingEventLocationBackground, BuildingEventBuilding, BuildingEventInfoBuilding,
           BuildingEventSupply, BingoItems, BoardProgressItem);

/// Names a set of downloadable art: a row of the "uos" manifest. The factories show what the selectors mean.
struct ObjectStorageAddress {
    ObjectStorageType Type = ObjectStorageType::None;
    int Target = 0;
    int Subtarget = 0;
    int Goal = 0;
    int Subgoal = 0;
    int Tier = 0;

    static ObjectStorageAddress TournamentMain(TournamentThemeType theme);
    static ObjectStorageAddress EventMain(TlEventType type);
    static ObjectStorageAddress EventTitle(TlEventType type);
    /// `theme` reads like "SpecialOfferBG12". `type` is 1 for the shop's art, 2 for the big and 3 for the tiered.
    static ObjectStorageAddress SpecialOffer(std::string_view theme, int type);
    /// The title is drawn in each language: pass the one being shown (`Localization::LanguageId`).
    static ObjectStorageAddress SpecialOfferTitle(std::string_view theme, int languageId);
    static ObjectStorageAddress BuildingEventMapUnit(int locationId, int level, bool hq, int theme);
    static ObjectStorageAddress BuildingEventLocationBackground(const BuildingEventBackgroundQuality& background);
    static ObjectStorageAddress BuildingEventBuilding(const BuildingEventBuildingQuality& building);
    static ObjectStorageAddress BuildingEventInfoBuilding(const BuildingEventBuildingQuality& building);
    static ObjectStorageAddress BuildingEventSupply(const ::BuildingEventSupply& supply);
    static ObjectStorageAddress BingoItem(int id) { return {ObjectStorageType::BingoItems, id}; }
    static ObjectStorageAddress BoardProgressItem(int id) { return {ObjectStorageType::BoardProgressItem, id}; }

    BuildingEventBuildingQuality ToBuilding() const;
    BuildingEventBackgroundQuality ToBackground() const;
    /// The name of the bundle.
    std::string GetPath() const;

    auto operator<=>(const ObjectStorageAddress&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Type, Target, Subtarget, Goal, Subgoal, Tier); }
    std::string ToString() const;
};

/// An address with another to show while it is missing. Only `Primary` tells two of them apart.
struct ObjectStorageAddressBackup {
    ObjectStorageAddress Primary;
    /// Of the type `None` when there is no fallback.
    ObjectStorageAddress Secondary;

    bool operator==(const ObjectStorageAddressBackup& other) const { return Primary == other.Primary; }
    int GetHashCode() const { return Hashing::OfFields(Primary.GetHashCode(), 0); }
    std::string ToString() const { return Primary.ToString(); }
};

template <>
struct std::hash<ObjectStorageAddress> : Hashing::ByHashCode {};
template <>
struct std::hash<ObjectStorageAddressBackup> : Hashing::ByHashCode {};
