/*
 * Reads and writes the tutorial part of the saved tree. The cache is looked up anew on each call,
 * and without one the questions answer false or 0 and the writes do nothing.
 */
#include "treeoflife/tutorial/TolTutorial.h"

#include "data/Library.h"
#include "engine/di/Container.h"
#include "treeoflife/TolCache.h"

REGISTER_SERVICE(TolTutorial);

TreeOfLife::TutorialCache* TolTutorial::Cache() const {
    const auto tree = _library->Get<TolCache>();
    return tree ? &tree->Tutorial : nullptr;
}

bool TolTutorial::IsActive() const {
    const auto* cache = Cache();
    return cache && cache->Active();
}

bool TolTutorial::HasSeen() const {
    const auto* cache = Cache();
    return cache && cache->SeenOnce;
}

bool TolTutorial::SetSeen() {
    if (auto* cache = Cache())
        cache->SeenOnce = true;
    return true;
}

void TolTutorial::SetCompleted() {
    if (auto* cache = Cache())
        cache->AssignTask = cache->CollectRewardTask = cache->OutroTask = cache->RefreshGoodsTask = true;
}

int TolTutorial::IncreaseStepIndex() {
    auto* cache = Cache();
    // At step 2 this answers 2 and saves 3; a missing cache answers 0.
    return cache ? cache->StepIndex++ : 0;
}

int TolTutorial::GetCurrentStepIndex() const {
    const auto* cache = Cache();
    return cache ? cache->StepIndex : 0;
}
