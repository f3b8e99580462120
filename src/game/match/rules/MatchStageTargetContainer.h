#pragma once

#include "game/match/records/MatchItem.h"

#include <set>
#include <utility>
#include <vector>

/// Counts the level's targets.
class MatchStageTargetContainer {
public:
    /// `AddedAndCompleted` ends one target, and `AddedAndFinished` the last.
    NESTED_ENUM(AddOperationType, Cannot = 0, Added, AddedAndCompleted, AddedAndFinished);

    struct AddOperation {
        AddOperationType Result = AddOperationType::Cannot;
        MatchItem ItemId;
        ItemStorageEntry ModifiedState;
        int ItemIndex = 0;
        std::vector<ItemStorageEntry> CurrentState;

        explicit operator bool() const { return Result != AddOperationType::Cannot; }
    };

    explicit MatchStageTargetContainer(const std::vector<MatchItemCount>& targets);

    bool IsTarget(MatchItem item) const;
    /// A board card counts once as a card and once as an object tile, however often an undo brings it back.
    AddOperation TryAdd(int cardIndex, MatchItem item);
    /// A count that overshoots its target keeps the level from finishing.
    AddOperation TryAddMultiple(int count, MatchItem item);
    std::vector<MatchItemCount> GetMissingItems() const;

    std::vector<ItemStorageEntry> Storage;
    std::set<std::pair<int, MatchItem::Type>> CollectedCardsForTarget;
};
