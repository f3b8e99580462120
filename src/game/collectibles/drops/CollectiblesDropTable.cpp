/*
 * Draws one puzzle piece by weight. The candidates' raw weights are summed, their adjusted weights
 * are laid end to end as ranges, and a random number picks the item whose range holds it. The
 * ranges are written into the items themselves, so a later draw overwrites them. The total field
 * holds first the raw and then the adjusted sum, which is why the steps must keep the order they
 * have in GetPiece.
 */
#include "game/collectibles/drops/CollectiblesDropTable.h"

#include "data/Library.h"
#include "data/profile/CollectiblesCache.h"
#include "data/records/CollectibleData.h"
#include "data/records/PuzzleGroupHolder.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/collectibles/ChestSettings.h"
#include "game/collectibles/drops/CollectibleDistributionHelper.h"
#include "game/collectibles/drops/CollectibleWeightAdjuster.h"

#include <climits>
#include <cmath>

REGISTER_SERVICE(CollectiblesDropTable);

CollectibleItemInfo* CollectiblesDropTable::GetPiece(CollectibleRarityType type,
                                                     CollectibleDistributionHelper& helper) {
    const int group = _groupHolder->PuzzleGroup;
    const std::vector<CollectibleItemInfo*> candidates = GetPossibleCollectibles(type, helper.OverrideLevel(type));
    // ValidateList divides by this raw sum, so it has to be set first.
    _totalProbabilityWeight = CalculateTotalWeight(candidates, group);
    ValidateList(candidates, group);
    return GetItem(candidates);
}

CollectibleItemInfo* CollectiblesDropTable::GetFirstMissingPiece(CollectibleRarityType type,
                                                                 CollectibleDistributionHelper& helper) {
    const std::shared_ptr<CollectiblesCache> album = _library->Get<CollectiblesCache>();
    // The search ignores the forced level cap. A map without an album entry is passed over, not
    // taken as missing.
    for (CollectibleItemInfo* candidate : GetPossibleCollectibles(type, false)) {
        const PuzzleMapData* state = album ? album->Find(candidate->CollectibleId) : nullptr;
        if (state && state->PiecesOwned(candidate->Piece) < 1)
            return candidate;
    }
    return GetPiece(type, helper);
}

std::vector<CollectibleItemInfo*> CollectiblesDropTable::GetPossibleCollectibles(CollectibleRarityType type,
                                                                                 bool overrideLevel) const {
    // Without an unlocked chapter the level is INT_MIN, so a map with any higher unlock level is
    // left out.
    const int level = overrideLevel ? _settings->DistributionSettings.ForcedLevelCap
                                    : _chapterService->GetLatestUnlockedChapterId().value_or(INT_MIN);
    std::vector<CollectibleItemInfo*> candidates;
    for (const std::shared_ptr<CollectibleData>& map : _library->GetAll<CollectibleData>()) {
        if (map->UnlocksAt > level)
            continue;
        for (CollectibleItemInfo& item : map->Items(type))
            candidates.push_back(&item);
    }
    return candidates;
}

float CollectiblesDropTable::CalculateTotalWeight(const std::vector<CollectibleItemInfo*>& items, int group) {
    float total = 0;
    for (const CollectibleItemInfo* item : items)
        total += item->GetWeight(group);
    return total;
}

void CollectiblesDropTable::ValidateList(const std::vector<CollectibleItemInfo*>& items, int group) {
    float sum = 0;
    for (CollectibleItemInfo* item : items) {
        const float weight = _weightAdjuster->WeightOnLevelDifference(item->GetWeight(group), 0,
                                                                      _totalProbabilityWeight, item->UnlocksAt);
        // Adjusted weights 0.5, -0.1 and 0.3 give the ranges 0 to 0.5, none, and 0.5 to 0.8, with
        // a new total of 0.8. The marker -1 lies below every roll, so such an item cannot be
        // matched.
        if (weight > 0) {
            item->ProbabilityRangeFrom = sum;
            sum += weight;
            item->ProbabilityRangeTo = sum;
        } else {
            item->ProbabilityRangeFrom = -1;
            item->ProbabilityRangeTo = -1;
        }
    }
    _totalProbabilityWeight = sum;
}

CollectibleItemInfo* CollectiblesDropTable::GetItem(const std::vector<CollectibleItemInfo*>& items) {
    if (items.empty())
        return nullptr;
    const float roll = Random(0, _totalProbabilityWeight);
    // Both ends are exclusive: a roll of 0 or exactly on a shared edge matches nothing and falls
    // through to the first candidate.
    for (CollectibleItemInfo* item : items)
        if (item->ProbabilityRangeFrom < roll && roll < item->ProbabilityRangeTo)
            return item;
    return items.front();
}

float CollectiblesDropTable::Random(float min, float max) {
    return min + (max - min) * static_cast<float>(_random->NextDouble());
}
