/*
 * Holds the hand as one list in which equal items stay adjacent. TryAdd keeps that rule by
 * inserting behind the last equal card, and the collapse and the removal depend on it.
 */
#include "game/match/rules/MatchContainer.h"

#include <algorithm>

MatchContainer::AddOperation MatchContainer::TryAdd(int itemId, int boardIndex) {
    const TileData tile{itemId, boardIndex};
    if (IsFull())
        return {tile, 0, AddResult::Full};

    const auto last = std::ranges::find(Cards.rbegin(), Cards.rend(), itemId, &TileData::ItemId);
    // The base of a reverse iterator is the position just after the card found, so this is the
    // slot behind the last equal one.
    const int index = last == Cards.rend() ? Count() : static_cast<int>(last.base() - Cards.begin());
    Cards.insert(Cards.begin() + index, tile);
    if (CountOf(itemId) != CARDS_TO_COLLAPSE)
        return {tile, index, IsFull() ? AddResult::AddedNowFull : AddResult::Added};

    // Adding 5 to 5, 5, 7 inserts at index 2, so the collapse starts at 0 and leaves only 7. The
    // reported insert index is the one before the collapse.
    const int start = index + 1 - CARDS_TO_COLLAPSE;
    Cards.erase(Cards.begin() + start, Cards.begin() + index + 1);
    return {tile, index, AddResult::AddedAndMatch, start};
}

// Goes by item and ignores the board index in the tile.
MatchContainer::RemoveOperation MatchContainer::TryRemove(TileData tile) {
    for (int slot = Count() - 1; slot >= 0; --slot) {
        if (Cards[slot].ItemId == tile.ItemId) {
            Cards.erase(Cards.begin() + slot);
            return {tile.ItemId, slot};
        }
    }
    return {tile.ItemId, 0};
}

std::optional<int> MatchContainer::GetBoardIndex(int slot) const {
    return slot >= 0 && slot < Count() ? std::optional(Cards[slot].BoardIndex) : std::nullopt;
}

int MatchContainer::CountOf(int itemId) const {
    return static_cast<int>(std::ranges::count(Cards, itemId, &TileData::ItemId));
}

// Pads with default entries up to MaxSlots.
std::vector<TileData> MatchContainer::StateNow() const {
    std::vector<TileData> slots = Cards;
    slots.resize(MaxSlots);
    return slots;
}
