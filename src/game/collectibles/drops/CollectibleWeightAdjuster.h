#pragma once

#include "engine/di/Inject.h"

class Library;
struct ChestSettings;

/// Fades the drop weight of maps that lie ahead of the player's progress.
class CollectibleWeightAdjuster final {
public:
    float WeightOnLevelDifference(float weight, int itemLevel, float totalWeight, int unlocksAt);
    float UpdateWeightDependingOnLevel(float weight, int itemLevel, float totalWeight, int unlocksAt) {
        return WeightOnLevelDifference(weight, itemLevel, totalWeight, unlocksAt);
    }

private:
    static constexpr int _opensAt = 2;

    Inject<Library> _library;
    Inject<ChestSettings> _settings;
    int _maxLevel = 0;
};
