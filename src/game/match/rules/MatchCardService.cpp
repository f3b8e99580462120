/*
 * Sorts the cards still within reach into three lists by item, from clickable to any depth. Board
 * cards come from the cover tree's walk and are filtered against the generator's pool of undealt
 * items, then hand and super-undo cards join all three lists. Nothing in the state is changed, but
 * the holder must contain one, as it is dereferenced at once.
 */
#include "game/match/rules/MatchCardService.h"

#include "engine/di/Service.h"
#include "game/match/rules/PairtileState.h"

#include <algorithm>

REGISTER_SERVICE(MatchCardService);

namespace {

// Keeps the entries sorted by item, which the binary search relies on: with entries 2 and 7, item
// 5 goes between them.
void AddOccurrence(std::vector<MatchEntry>& entries, TileId tile) {
    auto entry = std::ranges::lower_bound(entries, tile.Value, {}, &MatchEntry::TileId);
    if (entry == entries.end() || entry->TileId != tile.Value)
        entry = entries.insert(entry, {{}, tile.Value});
    entry->Addresses.push_back(tile.Address);
}

} // namespace

Matches MatchCardService::CalculateMatches() const {
    const PairtileState& state = *_stateHolder->State;
    Matches matches;
    const auto add = [&](TileId tile, bool visible, bool interactable) {
        AddOccurrence(matches.AnyBoard, tile);
        if (visible)
            AddOccurrence(matches.VisibleBoard, tile);
        if (interactable)
            AddOccurrence(matches.InteractableBoard, tile);
    };

    // A working copy, used up as face-down cards claim their items. If the pool holds one 5 and
    // two face-down cards show 5, the first one reached counts and the second is left out, because
    // its 5 has already been dealt elsewhere.
    std::vector<int> pool = state.Generator.CardsToGive();
    for (const auto& card : state.MatchBoardLogicalState.GetAllCards()) {
        const int item = state.Board.Visuals[card.Index];
        const BoardEntityType type = state.Board.EntityType[card.Index];
        if (type == BoardEntityType::HiddenObject || type == BoardEntityType::PowerUp || state.IsCardTarget(item))
            continue;
        if (state.MatchBoardLogicalState.IsFullyCovered(card.Index)) {
            const auto reserved = std::ranges::find(pool, item);
            if (reserved == pool.end())
                continue;
            pool.erase(reserved);
        }
        add({TileAddress::Board(card.Index), item}, card.Visible, card.Interactable);
    }
    for (int slot = 0; slot < state.Hand.Count(); ++slot)
        add({TileAddress::Hand(slot), state.Hand.Cards[slot].ItemId}, true, true);
    for (const auto& [key, tile] : state.ExtraBoard.ExtraTiles)
        add({TileAddress::SuperUndo(key), tile.ItemId}, true, true);
    return matches;
}
