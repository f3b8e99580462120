/*
 * Finds cards by address and addresses by screen point. Board and super-undo cards sit in maps by
 * index, while a hand card sits in two lists: `_handCards` in the rules' order, and
 * `_handCardsView`, which groups equal cards and determines `SiblingIndex`. `AddCard` fills both
 * lists, but `TryRemoveFromCollection` empties only the first, so a card leaving the screen also
 * needs `RemoveCardFromVisualHand`.
 */
#include "game/match/board/CardRegistry.h"

#include "game/match/rules/MatchContainer.h"

#include <algorithm>
#include <stdexcept>

namespace {

CardData* CardAt(const CardList& cards, int index) {
    return index >= 0 && index < std::ssize(cards) ? cards[index].Get() : nullptr;
}

} // namespace

bool CardRegistry::AddCard(CardData& card, TileAddress address) {
    if (address.Location == TileLocation::Hand) {
        // An index past the end is pulled back: with 3 cards in hand, index 7 appends the card.
        _handCards.insert(_handCards.begin() + std::clamp<int>(address.Index, 0, _handCards.size()), card);
        // The place on screen depends on `VisualId` alone, not on the address.
        _handCardsView.insert(_handCardsView.begin() + GetCardHandSiblingIndex(card.VisualId), card);
        ResetSiblingIndex();
    } else if (address.Location == TileLocation::Board || address.Location == TileLocation::SuperUndo) {
        CardMap& cards = address.Location == TileLocation::Board ? _boardCards : _superUndo;
        // `emplace` leaves the card that is there in place, and the throw comes before `Address`
        // is touched, so the refused card keeps its old address.
        if (!cards.emplace(address.Index, card).second)
            throw std::logic_error("There is a card already at " + address.ToString());
    } else {
        return false;
    }
    card.Address = address;
    return true;
}

/// After the first run of equal cards that is not a finished match, or else at the right end.
int CardRegistry::GetCardHandSiblingIndex(int visualId) const {
    // Counts equal neighbours. With three to a match, a new A in "A A B" stops at B with a run of
    // 2 and gets slot 2. In "A A A B" the run of 3 is a finished match waiting to pop, so the new
    // A goes to the end, slot 4.
    int run = 0;
    for (int i = 0; i < std::ssize(_handCardsView); ++i) {
        if (_handCardsView[i]->VisualId == visualId)
            ++run;
        else if (std::exchange(run, 0) % MatchContainer::CARDS_TO_COLLAPSE != 0)
            return i;
    }
    return static_cast<int>(_handCardsView.size());
}

void CardRegistry::ResetSiblingIndex() {
    int slot = 0;
    for (const auto& card : _handCardsView)
        card->SiblingIndex = slot++;
}

CardData* CardRegistry::TryRemoveFromCollection(TileAddress address) {
    const CardList removed = TryRemoveFromCollection(std::vector{address});
    return CardAt(removed, 0);
}

CardList CardRegistry::TryRemoveFromCollection(const std::vector<TileAddress>& addresses) {
    // Each removal from the hand shifts the cards after it, so looking up the addresses one by one
    // while erasing would hit the wrong cards.
    const CardList cards = GetCards(addresses);
    for (const auto& card : cards) {
        if (card->Address.Location == TileLocation::Hand)
            std::erase(_handCards, card);
        else
            (card->Address.Location == TileLocation::Board ? _boardCards : _superUndo).erase(card->Address.Index);
    }
    return cards;
}

bool CardRegistry::UpdateLocation(TileAddress from, TileAddress to) {
    // The card leaves its old place before the new one is tried. If the target keeps no cards, the
    // result is false and the card is not put back.
    CardData* card = TryRemoveFromCollection(from);
    return card && AddCard(*card, to);
}

CardData* CardRegistry::GetCard(TileAddress address) const {
    if (address.Location == TileLocation::Hand)
        return CardAt(_handCards, address.Index);
    if (address.Location != TileLocation::Board && address.Location != TileLocation::SuperUndo)
        return nullptr;
    const CardMap& cards = address.Location == TileLocation::Board ? _boardCards : _superUndo;
    const auto found = cards.find(address.Index);
    return found != cards.end() ? found->second.Get() : nullptr;
}

CardData* CardRegistry::GetAnimationCard(TileAddress address) const {
    return CardAt(GetAnimationCards(address.Location), address.Index);
}

CardList CardRegistry::GetCards(const std::vector<TileAddress>& addresses) const {
    CardList cards;
    for (const TileAddress address : addresses)
        if (CardData* card = GetCard(address))
            cards.emplace_back(card);
    return cards;
}

CardList CardRegistry::GetCards(TileLocation location) const {
    if (location == TileLocation::Hand)
        return _handCards;
    CardList cards;
    if (location == TileLocation::Board || location == TileLocation::SuperUndo)
        for (const auto& [index, card] : location == TileLocation::Board ? _boardCards : _superUndo)
            cards.push_back(card);
    return cards;
}

CardList CardRegistry::GetAnimationCards(TileLocation location) const {
    return location == TileLocation::Hand ? _handCardsView : GetCards(location);
}

void CardRegistry::RemoveCardFromVisualHand(const CardData& card) {
    // Does nothing for a card that is not in the visual hand, so board cards may be passed too.
    std::erase(_handCardsView, &card);
    ResetSiblingIndex();
}

std::optional<TileAddress> CardRegistry::IsClickValid(Vec2 point) const {
    const auto hitIn = [&](const CardMap& cards) -> std::optional<TileAddress> {
        // The maps run from the highest index down, so the first hit is the card with the highest
        // index at that point.
        for (const auto& [index, card] : cards)
            if (card->IsClickable(point))
                return card->Address;
        return std::nullopt;
    };
    if (const auto onBoard = hitIn(_boardCards))
        return onBoard;
    // The address is built from the current slot, because a hand card's own `Address` keeps the
    // index it was added with while others come and go around it.
    for (int slot = std::ssize(_handCards) - 1; slot >= 0; --slot)
        if (_handCards[slot]->IsClickable(point))
            return TileAddress::Hand(slot);
    return hitIn(_superUndo);
}

// Only forgets the cards. Their scene objects live on until someone destroys them, as
// `Pairtile::Finalize` does.
void CardRegistry::ClearCards() {
    *this = {};
}
