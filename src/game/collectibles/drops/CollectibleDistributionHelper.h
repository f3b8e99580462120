#pragma once

#include "data/kinds/ChestType.h"
#include "data/kinds/CollectibleRarityType.h"

#include <memory>
#include <vector>

class Random;
struct ChestSettings;
struct CollectiblesCache;

/// The forcing rules of one chest's pieces: now and then a bought gold chest's first piece of a special rarity is a
/// missing one, and draws of special rarities are otherwise capped at a level. One object per claimed chest.
class CollectibleDistributionHelper {
public:
    /// `buying` for a chest bought with currency; the album's purchase counters count the gold ones.
    CollectibleDistributionHelper(bool buying, std::shared_ptr<CollectiblesCache> cache, const ChestSettings& settings,
                                  Random& random);

    /// Set before `CheckCache`.
    ChestType ChestType = ChestType::NONE;

    /// Arms the rules, once per chest, before the draws.
    void CheckCache();
    /// The next piece of the rarity must be a missing one; answers true once.
    bool GiveMissing(CollectibleRarityType type);
    /// The draw of the rarity is capped at the forced level.
    bool OverrideLevel(CollectibleRarityType type);
    /// Throws `std::out_of_range` outside the five rarities.
    bool IsSpecial(CollectibleRarityType type) const;

private:
    int _boughtCount = 0;
    std::vector<bool> _forceMissing;
    std::vector<bool> _limitDistribution;
    bool _buying = false;
    std::shared_ptr<CollectiblesCache> _cache;
    const ChestSettings& _settings;
    Random& _randomizer;
};
