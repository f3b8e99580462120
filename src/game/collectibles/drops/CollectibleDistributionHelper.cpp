/*
 * Decides, per rarity, whether a chest should give a missing piece and whether its level limit
 * holds. CheckCache sets one flag of each sort for every rarity, and GiveMissing and OverrideLevel
 * then read and change them, so CheckCache has to come first. Only rarities marked special in the
 * settings take part.
 */
#include "game/collectibles/drops/CollectibleDistributionHelper.h"

#include "data/profile/CollectiblesCache.h"
#include "engine/system/Random.h"
#include "game/collectibles/ChestSettings.h"

#include <stdexcept>

CollectibleDistributionHelper::CollectibleDistributionHelper(bool buying, std::shared_ptr<CollectiblesCache> cache,
                                                             const ChestSettings& settings, Random& random)
    : _buying(buying), _cache(std::move(cache)), _settings(settings), _randomizer(random) {}

void CollectibleDistributionHelper::CheckCache() {
    // Only the first call for a purchase gets past this, as _buying is cleared below. A later call
    // counts nothing and resets the flags to the ordinary case: nothing forced, limits on.
    if (!_buying) {
        _forceMissing.assign(CollectibleRarityCount, false);
        _limitDistribution.assign(CollectibleRarityCount, true);
        return;
    }
    _buying = false;
    // Counts are stored from the kind with value 1, which has slot 0.
    const int position = static_cast<int>(ChestType) - 1;
    // Only gold chests are counted. The new count is written to the shared cache, so the next
    // helper using that cache goes on from it.
    if (ChestType == ChestType::GOLD && _cache && position < static_cast<int>(_cache->BoughtCount.size()))
        _boughtCount = ++_cache->BoughtCount[position];
    const ChestCollectibleDistributionSettings& distribution = _settings.DistributionSettings;
    const int every =
        _randomizer.Range(distribution.ForceMissingEveryNthTimeMin, distribution.ForceMissingEveryNthTimeMax);
    // With every at 4, purchases 1, 4 and 8 are forced, and 2 and 3 are not. The interval is drawn
    // anew each time, so the gaps can vary. The test for 0 keeps the remainder from dividing by
    // zero.
    const bool force = _boughtCount == 1 || (every == 0 ? _boughtCount == 0 : _boughtCount % every == 0);
    _forceMissing.assign(CollectibleRarityCount, force);
    _limitDistribution.assign(CollectibleRarityCount, !force);
}

bool CollectibleDistributionHelper::IsSpecial(CollectibleRarityType type) const {
    const ChestCollectibleDistributionSettings& settings = _settings.DistributionSettings;
    switch (type) {
    case CollectibleRarityType::Common: return settings.SpecialCommon;
    case CollectibleRarityType::Rare: return settings.SpecialRare;
    case CollectibleRarityType::VeryRare: return settings.SpecialVeryRare;
    case CollectibleRarityType::Epic: return settings.SpecialEpic;
    case CollectibleRarityType::Legendary: return settings.SpecialLegendary;
    }
    // Reached only by a value outside the enum, since each named rarity returns above.
    throw std::out_of_range("type");
}

// Good for one piece per rarity: the first call after a forced purchase returns true and clears
// the flag, and the second returns false.
bool CollectibleDistributionHelper::GiveMissing(CollectibleRarityType type) {
    const auto index = static_cast<size_t>(type);
    if (!IsSpecial(type) || index >= _forceMissing.size() || !_forceMissing[index])
        return false;
    _forceMissing[index] = false;
    return true;
}

// Returns the flag as it was and then sets it. After a forced purchase the first call for a
// special rarity gives false and later ones true; otherwise it is true from the start. Other
// rarities give false and change nothing.
bool CollectibleDistributionHelper::OverrideLevel(CollectibleRarityType type) {
    const auto index = static_cast<size_t>(type);
    if (!IsSpecial(type) || index >= _limitDistribution.size())
        return false;
    const bool capped = _limitDistribution[index];
    _limitDistribution[index] = true;
    return capped;
}
