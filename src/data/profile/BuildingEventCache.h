#pragma once

#include <cstdint>
#include <string>
#include <vector>

class JsonMapper;

/// An amount of one supply of the building event.
struct SimpleSupply {
    int Id = 0;
    int Amount = 0;

    bool operator==(const SimpleSupply&) const = default;
    /// "id=amount".
    std::string ToString() const;
    void Map(JsonMapper& m);
};

/// The player's way through the building event. A new occurrence of the event starts it afresh, but for the grand
/// level and the seen unlock, which carry over.
struct BuildingEventCache {
    struct BuildingData {
        int BuildingId = 0;
        /// The level of the table that the building now works toward: 1, and 2 once every location is completed.
        int Level = 0;
        /// The highest level built; 0 while it stands unbuilt.
        int UpgradedLevel = 0;

        static BuildingData FromOther(const BuildingData& status) { return status; }
        void Map(JsonMapper& m);
    };

    struct LocationData {
        bool RewardCollected = false;
        int RewardCollectedTimes = 0;
        int CurrentLevel = 0;
        int LocationId = 0;
        std::vector<BuildingData> BuildingStatuses;

        /// Every building stands above the level; false without buildings.
        bool Completed(int level) const;
        /// The lowest built level among the buildings; the largest int without any.
        int GetLevel() const;
        void Map(JsonMapper& m);
    };

    /// The server's record that this progress belongs to.
    int Identifier = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    /// When the daily free toolbox was last claimed; 0 for never.
    int64_t LastFreeRewardClaimTime = 0;
    bool RewardCollected = false;
    int RewardCollectedTimes = 0;
    /// The grand level that the next grand reward is for, from 0.
    int CurrentLevel = 0;
    /// The hype popup has shown for this occurrence.
    bool TutorialShown = false;
    /// The map has been opened once.
    bool UnlockShown = false;
    /// Opened toolboxes, toward the next premium supply.
    int ToolboxAmount = 0;
    int SpecialRewardProgress = 0;
    /// Special rewards claimed since the last daily refresh.
    int SpecialRewardsCollected = 0;
    int64_t SpecialRewardRefreshTime = 0;
    std::vector<LocationData> LocationDatas;
    int Theme = 0;
    /// The starting supplies were given.
    bool DefaultSupplies = false;

    void Map(JsonMapper& m);
};

/// The player's supplies of the building event.
struct SupplyCache {
    std::vector<SimpleSupply> Supplies;

    void Map(JsonMapper& m);
};
