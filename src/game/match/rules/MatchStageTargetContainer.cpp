/*
 * Holds the level's targets in order and counts items against them. `TryAdd` guards against
 * counting a card twice and hands over to `TryAddMultiple`, which does the counting and grades the
 * result. Each result carries a copy of all the targets, so callers can pass it on in signals.
 */
#include "game/match/rules/MatchStageTargetContainer.h"

#include <algorithm>

namespace {

MatchItem TargetItemOf(const ItemStorageEntry& entry) {
    return entry.TargetCount.Target;
}

} // namespace

MatchStageTargetContainer::MatchStageTargetContainer(const std::vector<MatchItemCount>& targets) {
    // The index is the size before the push, so targets are numbered from 0 in their given order.
    for (const MatchItemCount& target : targets)
        Storage.push_back({target, static_cast<int>(Storage.size())});
}

bool MatchStageTargetContainer::IsTarget(MatchItem item) const {
    return std::ranges::find(Storage, item, TargetItemOf) != Storage.end();
}

MatchStageTargetContainer::AddOperation MatchStageTargetContainer::TryAdd(int cardIndex, MatchItem item) {
    const bool countsOnce = item.ItemType == MatchItem::Type::Card || item.ItemType == MatchItem::Type::ObjectTile;
    if (countsOnce && CollectedCardsForTarget.contains({cardIndex, item.ItemType}))
        return {.CurrentState = Storage};
    AddOperation operation = TryAddMultiple(1, item);
    // Recorded only after a successful credit, so a refused card is not marked as counted.
    if (operation && countsOnce)
        CollectedCardsForTarget.emplace(cardIndex, item.ItemType);
    return operation;
}

MatchStageTargetContainer::AddOperation MatchStageTargetContainer::TryAddMultiple(int count, MatchItem item) {
    const auto entry = std::ranges::find(Storage, item, TargetItemOf);
    // An unknown item and an already completed target are both refused, with the counts unchanged.
    if (entry == Storage.end() || entry->LeftToCollect() <= 0)
        return {.CurrentState = Storage};

    entry->CurrentCount += count;
    auto result = entry->LeftToCollect() <= 0 ? AddOperationType::AddedAndCompleted : AddOperationType::Added;
    // Checked over all targets after the count has changed, so finishing the last one replaces
    // `AddedAndCompleted`.
    if (std::ranges::all_of(Storage, [](const ItemStorageEntry& each) { return each.LeftToCollect() == 0; }))
        result = AddOperationType::AddedAndFinished;
    return {result, item, *entry, entry->Index, Storage};
}

std::vector<MatchItemCount> MatchStageTargetContainer::GetMissingItems() const {
    std::vector<MatchItemCount> missing;
    for (const ItemStorageEntry& entry : Storage) {
        if (entry.LeftToCollect() > 0)
            missing.push_back({entry.TargetCount.Target, entry.LeftToCollect()});
    }
    return missing;
}
