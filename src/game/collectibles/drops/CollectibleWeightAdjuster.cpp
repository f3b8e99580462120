/*
 * Turns a raw drop weight into its share of the total, scaled by how far the village level stands
 * above or below the map's unlock level.
 */
#include "game/collectibles/drops/CollectibleWeightAdjuster.h"

#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "engine/di/Service.h"
#include "game/collectibles/ChestSettings.h"

#include <algorithm>

REGISTER_SERVICE(CollectibleWeightAdjuster);

float CollectibleWeightAdjuster::WeightOnLevelDifference(float weight, int /*itemLevel*/, float totalWeight,
                                                         int unlocksAt) {
    const std::shared_ptr<Upgrades> upgrades = _library->Get<Upgrades>();
    const int villageLevel = upgrades ? upgrades->VillageLevel : 0;
    _maxLevel = _settings->LevelSettings.MaxLevels;
    // Village level 5, unlocksAt 8 and 10 levels give 3 - 8 = -5, so the share is halved.
    const float difference = static_cast<float>(std::max(villageLevel - _opensAt, 0) - unlocksAt);
    return weight / totalWeight * (1 + difference / static_cast<float>(_maxLevel));
}
