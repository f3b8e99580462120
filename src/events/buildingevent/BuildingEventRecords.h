#pragma once

#include "data/profile/BuildingEventCache.h"
#include "engine/base/Enum.h"
#include "events/buildingevent/BuildingEventAddOnData.h"

#include <string>
#include <vector>

class Json;
class JsonMapper;

NAMED_ENUM(SupplyType, Basic = 0, Premium = 1);
NAMED_ENUM(SupplyRarityType, Common = 0, Rare = 1, VeryRare = 2, Epic = 3, Legendary = 4);

/// One location of the event's map. Locations follow each other by their ids.
struct BuildingEventLocationData {
    int ID = 0;

    void Map(JsonMapper& m);
};

/// One level of one building and what it costs.
struct BuildingEventBuildingData {
    int ID = 0;
    BuildingEventBuilding Building;
    std::vector<SimpleSupply> RequiredSupplies;

    bool operator==(const BuildingEventBuildingData&) const = default;
    /// A row of the table: the supply columns pair up in the order in which they stand, and a row whose two lists
    /// differ in length costs nothing.
    bool ReadJson(const Json& row);
    Json ToJson() const;
};

/// One kind of supply; its id is its place in the table, from 1.
struct SupplyData {
    int ID = 0;
    SupplyType Type = SupplyType::Basic;
    SupplyRarityType Rarity = SupplyRarityType::Common;
    int SortingOrder = 0;

    void Map(JsonMapper& m);
};

/// A supply that the premium counter can give, and the count of toolboxes that it waits for.
struct SpecialSupply {
    int Id = 0;
    int SpecialAmount = 0;
};

/// One supply's slice of the range of a draw.
struct SupplyDropChance {
    int Id = 0;
    int MinProbability = 0;
    int MaxProbability = 0;
};

/// Where the player stands, for the drops of a toolbox.
struct SupplyLocationData {
    int LocationId = 0;
    int BuildingsBuild = 0;
    /// The location whose second-level supplies are being collected.
    int AdvancedLocationId = 0;
    int AdvancedBuildingsBuild = 0;
    std::vector<SupplyDistributionData> Distribution;
};

/// What a location pays, in the shape that the event's rewards were once kept in. No table is bound to it.
struct BuildingEventLocationRewardData {
    int ID = 0;
    int LocationId = 0;
    int64_t Coins = 0;
    int64_t Energy = 0;
    int Chest = 0;
    int64_t Shield = 0;
    int64_t VipExperience = 0;

    void Map(JsonMapper& m);
};

/// What a building level pays, in the same shape. No table is bound to it.
struct BuildingEventBuildingRewardData {
    int ID = 0;
    int LocationId = 0;
    int BuildingId = 0;
    int Level = 0;
    int64_t Coins = 0;
    int64_t Energy = 0;
    int Chest = 0;
    int64_t Shield = 0;
    int64_t VipExperience = 0;

    void Map(JsonMapper& m);
};

/// What the supply info window opens on.
struct SupplyInfoData {
    int SupplyId = -1;
    bool OpenShed = false;
};

// The game's signals of the building event.

struct ToolboxClaimedSignal {};
/// The free toolbox's state flipped, the special reward moved, a toolbox was opened or a building built.
struct BuildingEventStatusChangedSignal {};
/// The saved progress was reset for a new occurrence.
struct BuildingEventDataReset {};
struct SpecialRewardRefreshedSignal {};
struct BuildingEventBuildingUpgradedSignal {
    BuildingEventBuildingData BuildingData;
};
