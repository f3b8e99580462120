#pragma once

#include "core/math/Hashing.h"
#include "data/currency/PlayerCurrency.h"
#include "data/profile/BuildingEventCache.h"
#include "engine/base/Format.h"

#include <vector>

class Json;

/// One level of one building of the building event.
struct BuildingEventBuilding {
    int Location = 0;
    int ID = 0;
    int Level = 0;

    bool operator==(const BuildingEventBuilding&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Location, ID, Level); }
    std::string ToString() const {
        return Format("BuildingEventBuilding Location: {} Building: {} Level: {}", Location, ID, Level);
    }
    /// The level that a saved building works toward.
    static BuildingEventBuilding Get(int locationId, const BuildingEventCache::BuildingData& status) {
        return {locationId, status.BuildingId, status.Level};
    }
};

/// The drop tuning of one supply while the player works on location `LocationAt`. Index k of the lists applies
/// when k buildings of that location count as built.
struct SupplyDistributionData {
    int ID = 0;
    int SupplyId = 0;
    int LocationAt = 0;
    std::vector<int> Weights;
    std::vector<int> Special;

    /// Also a row of the table, whose cells arrive as strings.
    static SupplyDistributionData Deserialize(const Json& row);
    bool ReadJson(const Json& row);
    Json ToJson() const;
};

/// A goal of the special reward.
struct ToolboxRewardRequirements {
    int GoalAmount = 0;
};

/// The add-on of the building event.
struct BuildingEventAddOnData {
    struct GrandRewardLevel {
        int Level = 0;
        std::vector<PlayerCurrency> Rewards;
    };

    struct LocationReward {
        int LocationId = 0;
        std::vector<PlayerCurrency> Rewards;
    };

    struct BuildingReward {
        BuildingEventBuilding Building;
        std::vector<PlayerCurrency> Rewards;
    };

    std::vector<PlayerCurrency> GrandRewards;
    std::vector<GrandRewardLevel> MultipleGrandRewards;
    std::vector<LocationReward> LocationRewards;
    std::vector<BuildingReward> BuildingRewards;
    std::vector<::ToolboxRewardRequirements> ToolboxRewardRequirements;
    int TicketsRequired = 0;
    /// The data named the tickets.
    bool ValidTickets = false;
    int Theme = 0;
    std::vector<SupplyDistributionData> SupplyDistributionDatas;

    static BuildingEventAddOnData Deserialize(const Json& json);
};
