/*
 * Tests the views of puzzle pieces with the engine alone. The image binding is fed answers by hand
 * to show which ones it lets through, and the card and award views are built from markup, given
 * states, and read back through their labels and visible objects.
 */
#include "engine/ui/Label.h"
#include "game/collectibles/loaders/PuzzleLoaders.h"
#include "game/collectibles/popups/PieceImageBinding.h"
#include "game/collectibles/popups/PuzzlePieceViews.h"
#include "tests/support/EngineTest.h"

namespace {

class PieceViewsTest : public EngineTest {
protected:
    std::string Text(std::string_view path) { return std::string(Find<Label>(path).Text()); }
    // An object counts as shown only if its parents are active too.
    bool Shown(std::string_view path) { return Find(path).IsActiveInHierarchy(); }
};

TEST_F(PieceViewsTest, ABindingAppliesOnlyTheImageOfTheAddressItHoldsAndGivesItBack) {
    std::vector<PuzzlePieceAddress> applied;
    PieceImageBinding binding([&](const PuzzlePieceResource& piece) { applied.push_back(piece.Address); });
    // Answers are delivered through the listener interface by hand, so the test decides their
    // order and whether they succeed.
    auto& listener = static_cast<ISpriteListener<PuzzlePieceResource, PuzzlePieceAddress>&>(binding);

    binding.Request({2, 5});
    // Another piece of the same map, and a failed load, are not this piece.
    listener.OnRetrieved({{2, 4}, nullptr}, {2, 4}, {.Success = true});
    // The address matches this time, but the load failed, so the callback still does not run.
    listener.OnRetrieved({{2, 5}, nullptr}, {2, 5}, {.Success = false});
    EXPECT_TRUE(applied.empty());
    // The sprite is null and the callback runs all the same: the address and the success flag
    // decide, not the image.
    listener.OnRetrieved({{2, 5}, nullptr}, {2, 5}, {.Success = true});
    EXPECT_EQ(applied, (std::vector<PuzzlePieceAddress>{{2, 5}}));

    // A late answer for the piece shown before is dropped.
    binding.Request({3, 0});
    listener.OnRetrieved({{2, 5}, nullptr}, {2, 5}, {.Success = true});
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(binding.Held(), (PuzzlePieceAddress{3, 0}));
    binding.Clear();
    EXPECT_FALSE(binding.Held());
}

TEST_F(PieceViewsTest, CountsShowAsTheirViewsSay) {
    Build(R"(
      <Column>
        <PuzzlePieceCard id="Card"/>
        <Object id="Award" size="600 200" view="PuzzleAwardView">
          <Row id="Energy"><Object id="Heart"/><Object id="Dice"/><Label id="Amount"/></Row>
          <Object id="Delimiter"/>
          <Row id="Coins"><Label id="Amount"/></Row>
          <Label id="Destination"/>
        </Object>
      </Column>)");
    auto& card = Find<PuzzlePieceCardView>("Card");
    card.SetState({.Amount = 3, .StarCount = 2, .CardTitle = "Garden 6", .Address = {0, 5}});
    EXPECT_TRUE(Shown("Card/Count"));
    // The badge counts the copies beyond the first, so an amount of 3 shows +2 and an amount of 1
    // hides it.
    EXPECT_EQ(Text("Card/Count/Count"), "+2");
    EXPECT_TRUE(Shown("Card/Loader"));
    card.SetState({.Amount = 1, .Address = {0, 5}});
    EXPECT_FALSE(Shown("Card/Count"));

    auto& award = Find<PuzzleAwardView>("Award");
    // Without energy the separator goes as well, as there is nothing left for it to separate.
    award.SetState({.EnergyAmount = 0, .CoinAmount = 1500});
    Frames();
    EXPECT_FALSE(Shown("Award/Energy"));
    EXPECT_FALSE(Shown("Award/Delimiter"));
    // More text follows the number, so only the start is compared.
    EXPECT_TRUE(Text("Award/Coins/Amount").starts_with("1,500 "));
    // The board game flag swaps the heart for the dice.
    award.SetState({.EnergyAmount = 5, .CoinAmount = 1500, .BoardGameGroup = true});
    Frames();
    EXPECT_TRUE(Shown("Award/Energy/Dice"));
    EXPECT_FALSE(Shown("Award/Energy/Heart"));
    EXPECT_TRUE(Shown("Award/Delimiter"));
    EXPECT_TRUE(Text("Award/Energy/Amount").starts_with("5 "));
}

} // namespace
