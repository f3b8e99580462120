/*
 * Deals items to face-down cards as they come into view, steering by difficulty once few are left.
 * InitializeBoard puts the items of the face-down cards into a pool, and OnTileRemoved then deals
 * from that pool to each card a removal turns up. Deal writes the chosen item to the board and
 * withdraws it, so the pool shrinks along with the cards that wait for an item.
 */
#include "game/match/rules/MatchGenerator.h"

#include "game/match/rules/PairtileState.h"

#include <algorithm>

void MatchGenerator::InitializeBoard() {
    using enum BoardEntityType;
    PairtileBoard& board = _state.Board;
    for (const auto& card : _state.MatchBoardLogicalState.GetVisibleCards())
        board.States[card.Index] = card.Interactable ? MatchTileState::Clickable : MatchTileState::Gray;
    for (int index = 0; index < board.ArrayCount; ++index) {
        if (const auto type = board.EntityType[index]; type != Card && type != HiddenObject && type != PowerUp)
            board.States[index] = MatchTileState::Unassigned;
    }
    for (const int index : _state.MatchBoardLogicalState.GetInvisibleCards())
        _cardsToGive.push_back(board.Visuals[index]);
}

void MatchGenerator::OnTileRemoved(const MatchBoardLogicalState::RemoveOperation& operation) {
    for (const int index : operation.CardsBecameVisible)
        Deal(index);
    for (const int index : operation.CardsBecameClickable)
        _state.Board.States[index] = MatchTileState::Clickable;
}

void MatchGenerator::Deal(int index) {
    int& item = _state.Board.Visuals[index];
    // An item that is swapped out stays in the pool for a later card. With pool 3, 5, 5 and a card
    // of 3 that is dealt 5, the pool becomes 3, 5.
    item = TryApplyDifficulty(item).value_or(item);
    Withdraw(item);
}

void MatchGenerator::Withdraw(int itemId) {
    if (const auto found = std::ranges::find(_cardsToGive, itemId); found != _cardsToGive.end())
        _cardsToGive.erase(found);
}

// Returns nothing to keep the card's own item, which is the case while the pool is larger than the
// target: with a target of 12, steering starts at 12 undealt items.
std::optional<int> MatchGenerator::TryApplyDifficulty(int realCard) const {
    if (_cardsToGive.empty() || std::ssize(_cardsToGive) > _state.Difficulty.Target)
        return std::nullopt;

    const MatchContainer& hand = _state.Hand;
    if (_state.Difficulty.Difficulty == DifficultyType::Hard) {
        const auto unheld = std::ranges::find_if(_cardsToGive, [&](int item) { return hand.CountOf(item) == 0; });
        if (hand.CountOf(realCard) > 0 && unheld != _cardsToGive.end())
            return *unheld;
    } else if (_state.Difficulty.Difficulty == DifficultyType::Easy) {
        // Stops at the card's own item, since no item further on has more copies in hand.
        for (const int held : CollapseArrangeHand(hand)) {
            if (held == realCard)
                break;
            if (Holds(held))
                return held;
        }
    } else if (hand.Count() > 0) {
        return std::nullopt;
    }
    // The card's own item may have gone to another card already; then the first one in the pool
    // takes its place.
    return Holds(realCard) ? realCard : _cardsToGive.front();
}

// Lists each held item once, those with most copies first and ties from left to right: 4, 7, 7, 9
// gives 7, 4, 9. Comparing with the last item only is enough because equal cards are adjacent.
std::vector<int> MatchGenerator::CollapseArrangeHand(const MatchContainer& hand) {
    std::vector<int> items;
    for (const TileData& card : hand.Cards) {
        if (items.empty() || items.back() != card.ItemId)
            items.push_back(card.ItemId);
    }
    std::ranges::stable_sort(items, std::greater(), [&](int item) { return hand.CountOf(item); });
    return items;
}

bool MatchGenerator::Holds(int itemId) const {
    return std::ranges::find(_cardsToGive, itemId) != _cardsToGive.end();
}
