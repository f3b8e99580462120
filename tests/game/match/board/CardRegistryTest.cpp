/*
 * Checks how the registry orders the cards of the hand and finds the card under a tap. Cards are
 * made from the real tile blueprint and named by a letter, which Items turns back into a string.
 * The registry keeps two views of the hand: the cards that count, and those still shown while a
 * match plays out.
 */
#include "game/match/board/CardRegistry.h"

#include "tests/support/EngineTest.h"

namespace {

class CardRegistryTest : public EngineTest {
protected:
    CardData& Add(char item, TileAddress address) {
        auto& card = Show("Blueprints/Match/Board/Tile").RequireComponent<CardData>();
        card.VisualId = item;
        Registry.AddCard(card, address);
        return card;
    }

    static std::string Items(const CardList& cards) {
        std::string items;
        for (const auto& card : cards)
            items += static_cast<char>(card->VisualId);
        return items;
    }

    CardRegistry Registry;
};

TEST_F(CardRegistryTest, ANewCardJoinsItsEqualsButPassesAMatchThatIsStillPopping) {
    Add('A', TileAddress::Hand(0));
    Add('A', TileAddress::Hand(1));
    Add('B', TileAddress::Hand(2));
    // The third A is given the place of the B and moves in behind its equals.
    EXPECT_EQ(Add('A', TileAddress::Hand(2)).SiblingIndex, 2);

    const CardList matched =
        Registry.TryRemoveFromCollection({TileAddress::Hand(2), TileAddress::Hand(0), TileAddress::Hand(1)});
    const CardData& late = Add('A', TileAddress::Hand(1));
    // The matched cards have left the hand that counts but are still on show, so the late A lines
    // up behind the B instead of joining them. Once they are removed, its index falls to 1.
    EXPECT_EQ(Items(Registry.GetCards(TileLocation::Hand)), "BA");
    EXPECT_EQ(Items(Registry.GetAnimationCards(TileLocation::Hand)), "AAABA");

    for (const auto& card : matched)
        Registry.RemoveCardFromVisualHand(*card);
    EXPECT_EQ(late.SiblingIndex, 1);
}

TEST_F(CardRegistryTest, ATapHitsTheHighestCardThatHasLanded) {
    CardData& high = Add('A', TileAddress::Board(9));
    Add('B', TileAddress::Board(4)).Interactable = true;
    const Vec2 point = high.Card().WorldRect().Center();
    // Both cards lie on the same spot. Card 9 is on top but not yet interactable, so the tap
    // passes through to card 4.
    EXPECT_EQ(Registry.IsClickValid(point), TileAddress::Board(4));
    high.Interactable = true;
    EXPECT_EQ(Registry.IsClickValid(point), TileAddress::Board(9));
    EXPECT_EQ(Registry.IsClickValid(point + Vec2{200, 0}), std::nullopt);
    // An address holds one card, and adding a second one throws.
    EXPECT_THROW(Add('C', TileAddress::Board(4)), std::logic_error);
}

} // namespace
