#pragma once

#include "game/match/board/CardData.h"

#include <map>

/// The cards on screen, under the addresses that the rules use.
///
/// The hand is kept twice: in the rules' order, and as it is seen, where matched cards stay until they have popped.
class CardRegistry {
public:
    /// False for a place that keeps no cards. Throws if a board or super-undo address is taken.
    bool AddCard(CardData& card, TileAddress address);
    /// A hand card stays in the visual hand.
    CardData* TryRemoveFromCollection(TileAddress address);
    /// The addresses are all read before any card goes.
    CardList TryRemoveFromCollection(const std::vector<TileAddress>& addresses);
    bool UpdateLocation(TileAddress from, TileAddress to);

    CardData* GetCard(TileAddress address) const;
    /// By its place in `GetAnimationCards`.
    CardData* GetAnimationCard(TileAddress address) const;
    /// Skips the addresses without a card.
    CardList GetCards(const std::vector<TileAddress>& addresses) const;
    /// The board's and the super-undo row's come highest index first.
    CardList GetCards(TileLocation location) const;
    /// As `GetCards`, but the hand as it is seen.
    CardList GetAnimationCards(TileLocation location) const;
    int GetCardCount(TileLocation location) const { return static_cast<int>(GetAnimationCards(location).size()); }

    /// The cards to its right close ranks.
    void RemoveCardFromVisualHand(const CardData& card);
    /// The topmost card at a point of the screen.
    std::optional<TileAddress> IsClickValid(Vec2 point) const;

protected:
    void ClearCards();

private:
    using CardMap = std::map<int, Ref<CardData>, std::greater<>>;

    int GetCardHandSiblingIndex(int visualId) const;
    void ResetSiblingIndex();

    CardMap _boardCards;
    CardMap _superUndo;
    CardList _handCards;
    CardList _handCardsView;
};
