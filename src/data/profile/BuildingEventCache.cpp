/*
 * Saves and loads the building event's progress and supplies, and answers how far a location is
 * built. After reading, the event and each location pass through the same upgrade of older saves.
 */
#include "data/profile/BuildingEventCache.h"

#include "engine/base/Format.h"
#include "engine/json/JsonFields.h"

#include <algorithm>
#include <climits>

namespace {

/// Saves written before the counters existed knew only whether the reward was collected.
template <class T>
void CountCollected(T& record) {
    // A count already above 0 is left alone, so loading an upgraded save again changes nothing.
    if (record.RewardCollected && record.RewardCollectedTimes == 0) {
        record.RewardCollectedTimes = 1;
        record.CurrentLevel = 1;
    }
}

} // namespace

std::string SimpleSupply::ToString() const {
    return Format("{}={}", Id, Amount);
}

JSON_FIELDS(SimpleSupply, Id, Amount)
JSON_FIELDS(BuildingEventCache::BuildingData, BuildingId, Level, UpgradedLevel)
JSON_FIELDS(SupplyCache, Supplies)

bool BuildingEventCache::LocationData::Completed(int level) const {
    // The test for emptiness is needed because all_of is true for an empty list. With built levels
    // 2 and 1, Completed(0) is true and Completed(1) is false.
    return !BuildingStatuses.empty() && std::ranges::all_of(BuildingStatuses, [level](const BuildingData& building) {
        return building.UpgradedLevel > level;
    });
}

int BuildingEventCache::LocationData::GetLevel() const {
    // Starting from the largest int lets the first building set the minimum; callers must expect
    // that value for a location without buildings.
    int level = INT_MAX;
    for (const BuildingData& building : BuildingStatuses)
        level = std::min(level, building.UpgradedLevel);
    return level;
}

void BuildingEventCache::LocationData::Map(JsonMapper& m) {
    MAP_FIELDS(m, RewardCollected, RewardCollectedTimes, CurrentLevel, LocationId, BuildingStatuses);
    if (m.IsReading())
        CountCollected(*this);
}

void BuildingEventCache::Map(JsonMapper& m) {
    MAP_FIELDS(m, Identifier, StartTime, EndTime, LastFreeRewardClaimTime, RewardCollected, RewardCollectedTimes,
               CurrentLevel, TutorialShown, UnlockShown, ToolboxAmount, SpecialRewardProgress, SpecialRewardsCollected,
               SpecialRewardRefreshTime, LocationDatas, Theme, DefaultSupplies);
    if (m.IsReading())
        CountCollected(*this);
}
