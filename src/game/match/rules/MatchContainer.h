#pragma once

#include "game/match/records/TileAddress.h"

#include <optional>
#include <vector>

/// The hand. Equal items sit side by side, and three of them collapse.
class MatchContainer {
public:
    static constexpr int CARDS_TO_COLLAPSE = 3;

    NESTED_ENUM(AddResult, Full = 0, AddedNowFull, Added, AddedAndMatch, Failed);

    struct AddOperation {
        ::TileData TileData;
        int InsertIndex = 0;
        AddResult Result = AddResult::Failed;
        int CollapseStartIndex = 0;
    };

    struct RemoveOperation {
        int ItemId = 0;
        /// 0 when the hand has no such card.
        int RemoveIndex = 0;
    };

    explicit MatchContainer(int maxSlots) : MaxSlots(maxSlots) {}

    /// A full hand takes nothing, not even a third equal card.
    AddOperation TryAdd(int itemId, int boardIndex);
    /// Removes the last card of that item.
    RemoveOperation TryRemove(TileData tile);
    std::optional<int> GetBoardIndex(int slot) const;
    int Count() const { return static_cast<int>(Cards.size()); }
    int CountOf(int itemId) const;
    bool IsFull() const { return Count() >= MaxSlots; }
    /// One entry for each slot, the empty ones included.
    std::vector<TileData> StateNow() const;

    int MaxSlots;
    /// From left to right.
    std::vector<TileData> Cards;
};
