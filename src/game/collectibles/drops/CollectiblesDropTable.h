#pragma once

#include "data/kinds/CollectibleRarityType.h"
#include "engine/di/Inject.h"

#include <vector>

class ChapterService;
class CollectibleDistributionHelper;
class CollectibleWeightAdjuster;
class Library;
class Random;
struct ChestSettings;
struct CollectibleItemInfo;
struct PuzzleGroupHolder;

/// The weighted draw of one puzzle piece of a rarity among the maps the player has unlocked.
class CollectiblesDropTable final {
public:
    CollectibleItemInfo* GetPiece(CollectibleRarityType type, CollectibleDistributionHelper& helper);
    /// The first candidate on a map of the album of which the player owns no copy; else a weighted draw.
    CollectibleItemInfo* GetFirstMissingPiece(CollectibleRarityType type, CollectibleDistributionHelper& helper);
    /// The pieces of the rarity on the maps open at the player's chapter, or at the cap.
    std::vector<CollectibleItemInfo*> GetPossibleCollectibles(CollectibleRarityType type, bool overrideLevel) const;
    static float CalculateTotalWeight(const std::vector<CollectibleItemInfo*>& items, int group);
    /// Gives each candidate its range of the draw.
    void ValidateList(const std::vector<CollectibleItemInfo*>& items, int group);
    CollectibleItemInfo* GetItem(const std::vector<CollectibleItemInfo*>& items);
    float Random(float min, float max);

private:
    Inject<Library> _library;
    Inject<CollectibleWeightAdjuster> _weightAdjuster;
    Inject<PuzzleGroupHolder> _groupHolder;
    Inject<ChestSettings> _settings;
    Inject<ChapterService> _chapterService;
    Inject<::Random> _random;

    float _totalProbabilityWeight = 0;
};
