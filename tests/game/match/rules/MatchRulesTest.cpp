/*
 * Tests the rules of a match on small hand-made levels, without any screen. A test lays out tiles,
 * starts the sandbox and taps them by index; the fixture notes the signals of the last tap as one
 * string, so the expected text fixes both which signals come and in what order. Boosters and
 * specials are used directly on the sandbox, and the state is then read for what no signal tells.
 * Tiles have to be laid before the start, and starting again gives a fresh game on the same
 * layout.
 */
#include "engine/di/SignalBus.h"
#include "game/match/rules/LevelSandbox.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/SpecialSignals.h"
#include "shell/alerts/ShowAlertSignal.h"

#include <gtest/gtest.h>

class MatchRulesTest : public testing::Test, public Owner {
protected:
    using Ints = std::vector<int>;
    using Special = MatchSpecialType;

    MatchRulesTest() {
        // A signal missing from this list leaves no trace in Heard, so an expected string says
        // nothing about it.
        Hear<CardMoveSignal, CardDisappearSignal, HandFullSignal, TileCollectedSignal, CardsMatchSignal,
             GetCoinsForMatchSignal, MergeItemsCollapseAndMoveToStageTargetSignal,
             HandItemsCollapseAndMoveToMergeSignal, CollectedItemToTargetSignal, HiddenObjectAffectedSignal,
             HiddenObjectCollectedSignal, StageTargetsReachedSignal, StageCompleteSignal, LevelCompletedSignal,
             SpecialMagnetSignal, SpecialBombSignal, SpecialProgressSignal, SpecialAlternativeProgressSignal,
             SpecialProgressResetSignal, TargetSpecialProgressSignal, TargetSpecialMatchedSignal, ShowAlertSignal>();
        // Three cards of item 11 merge into a 12, and three of item 12 into a 13.
        Level.Recipes.Add(11, 12);
        Level.Recipes.Add(12, 13);
    }

    /// Lays something over all that came before, and returns its index.
    int Put(int item, CellRect at, BoardEntityType type = BoardEntityType::Card, Special special = {}, int id = 0) {
        PairtileLayoutData& layout = Level.Layout;
        layout.X.push_back(at.X);
        layout.Y.push_back(at.Y);
        // All tiles share one height, so the order in which they are laid decides which covers
        // which.
        layout.Z.push_back(1);
        layout.ItemId.push_back(item);
        layout.EntityType.push_back(type);
        layout.Specials.push_back(special);
        layout.SpecialId.push_back(id);
        layout.TileSize.push_back({static_cast<uint8_t>(at.SizeX), static_cast<uint8_t>(at.SizeY)});
        // Rebuilt on each call to stay as long as the other lists, with no offset for any tile.
        layout.OffsetX = layout.OffsetY = Ints(layout.X.size());
        return static_cast<int>(layout.X.size()) - 1;
    }

    // The id 1 is the one by which targets such as Blinds(1) and HiddenObject(1) name the object.
    int PutObject(CellRect at, Special special) { return Put(99, at, BoardEntityType::HiddenObject, special, 1); }

    /// Cards that touch nothing, far below the others.
    void PutApart(const Ints& items, Special special = {}, int id = 0) {
        for (const int item : items)
            Put(item, {2 * static_cast<int>(Level.Layout.X.size()), 40}, BoardEntityType::Card, special, id);
    }

    // The default target asks for item 77, which no test lays out, so such a level cannot be won
    // by accident.
    PairtileState& Start(std::vector<MatchItemCount> targets = {{MatchItem::Card(77), 1}}) {
        Level.Level.Targets = std::move(targets);
        return Game.Start(Level);
    }

    /// The signals of the last tap.
    std::string Tap(const Ints& indexes) {
        for (const int index : indexes) {
            // Cleared before each tap, so just the signals of the last index remain.
            Heard.clear();
            Game.Tap(index);
        }
        return Heard;
    }

    // Replaces the supply of specials with a single entry that has been charged, so a test need
    // not earn it first. Signals from the selection are dropped, as Tap clears the record.
    std::string Use(Special special, int index) {
        Game.State().Specials = MatchSpecialCollection({{special, 1}});
        Game.State().Specials.Add(-1, special);
        Game.Rules->ToggleSpecial(special);
        return Tap({index});
    }

    Ints Hand() const {
        Ints items;
        for (const TileData& card : Game.State().Hand.Cards)
            items.push_back(card.ItemId);
        return items;
    }

    LevelSetup Level;
    LevelSandbox Game;
    std::string Heard;

private:
    template <class... Signals>
    void Hear() {
        const auto note = [this](std::string name) {
            // Cuts the ending off the type name, so CardMoveSignal is noted as CardMove, with
            // blanks between the names.
            Heard += (Heard.empty() ? "" : " ") + name.substr(0, name.rfind("Signal"));
        };
        (Game.Signals->Subscribe<Signals>(this, [note] { note(std::string(TypeId::Of<Signals>().Name())); }), ...);
    }
};

TEST_F(MatchRulesTest, EqualCardsSitTogetherAndASeventhMayStillMatch) {
    PutApart({5, 7, 9, 5, 7, 3, 7});
    Start();
    Tap({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(Hand(), (Ints{5, 5, 7, 7, 9, 3}));
    // The seventh card would fill the hand, but it completes the three 7s and the hand drops to
    // four cards without a HandFull.
    EXPECT_EQ(Tap({6}), "CardMove CardsMatch TileCollected");
    EXPECT_EQ(Hand(), (Ints{5, 5, 9, 3}));
}

TEST_F(MatchRulesTest, AFullHandRefusesCardsUntilASuperUndoMakesRoom) {
    PutApart({1, 2, 3, 4, 5, 6, 6, 6, 7, 8, 9});
    const PairtileState& state = Start();
    EXPECT_EQ(Tap({0, 1, 2, 3, 4, 5, 6}), "CardMove HandFull TileCollected");
    // Card 7 is the third 6 and would match, yet a full hand refuses it. IsClickValid stays true,
    // as it does not look at the room in the hand.
    EXPECT_EQ(Tap({7}), "HandFull");
    EXPECT_TRUE(state.IsClickValid(7));

    Game.Boosters->DoSuperUndo();
    // The super undo laid the first three cards, 1, 2 and 3, into the tray. Place 1 holds the 2,
    // which returns to the end of the hand.
    Game.Rules->Tap(TileAddress::SuperUndo(1));
    EXPECT_EQ(Hand(), (Ints{4, 5, 6, 6, 2}));
    Tap({8, 9});
    // The hand is full again with 4, 5, 6, 6, 2, 7 and 8, so the card in place 0 stays where it
    // is.
    Game.Rules->Tap(TileAddress::SuperUndo(0));
    EXPECT_EQ(state.ExtraBoard.GetBoardIndex(0), 0);

    Game.Boosters->DoSuperUndo();
    // Places 0 and 2 are still taken, so the cards that come back fill the gaps at 1 and 3.
    EXPECT_EQ(state.ExtraBoard.GetBoardIndex(1), 3);
    EXPECT_EQ(state.ExtraBoard.GetBoardIndex(3), 4);
}

TEST_F(MatchRulesTest, AWinningSeventhCardOnlyWins) {
    PutApart({1, 2, 3, 4, 5, 6, 8});
    PutApart({7}, Special::TargetTile, MatchItem::GoldTile);
    Start({{MatchItem::Card(7), 1}});
    // The last tap brings the seventh card and completes the target at once. The win takes
    // precedence, so HandFull is not sent.
    EXPECT_EQ(Tap({0, 1, 2, 3, 4, 5, 7}),
              "CollectedItemToTarget StageTargetsReached StageComplete LevelCompleted CardMove TileCollected");
    EXPECT_EQ(Tap({6}), "");
    EXPECT_FALSE(Game.Boosters->IsSuperUndoValid());

    Start({{MatchItem::ObjectTile(MatchItem::GoldTile), 1}});
    EXPECT_EQ(Tap({0, 1, 2, 3, 4, 5, 7}),
              "CardMove TargetSpecialProgress StageTargetsReached StageComplete LevelCompleted TileCollected");
}

TEST_F(MatchRulesTest, RecipesMergeOnTheBoardAndIntoTheTargetAndWhatIsOverIsMatched) {
    PutApart({11, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 1});
    const int slot = Put(0, {0, 0}, BoardEntityType::Merge);
    // The second target, card 1, is never tapped and keeps the level open after the recipe is
    // done.
    const PairtileState& state = Start({{MatchItem::Recipe(13), 1}, {MatchItem::Card(1), 1}});
    EXPECT_FALSE(state.IsClickValid(slot));
    EXPECT_EQ(Tap({0, 1, 2}), "CardMove HandItemsCollapseAndMoveToMerge TileCollected");
    EXPECT_EQ(Tap({3, 4, 5}), "CardMove CardsMatch TileCollected") << "no slot is free";
    // The slot now holds the 12 made by the first merge. Together with two more it makes the 13
    // that the target wants.
    EXPECT_EQ(Tap({slot, 6, 7}), "CardMove MergeItemsCollapseAndMoveToStageTarget StageTargetsReached TileCollected");
    EXPECT_EQ(Tap({8, 9, 10}), "CardMove CardsMatch TileCollected") << "the target is complete";
}

TEST_F(MatchRulesTest, SteeringDealsTowardsTheHandOrAwayFromIt) {
    // These three end up face down under the top card, so their items form the pool 4, 9, 4. What
    // tile 2 shows is settled when it is uncovered, not by the layout.
    for (const int item : {4, 9, 4})
        Put(item, {0, 0});
    const int top = Put(1, {0, 0});
    PutApart({9, 4});
    struct Case {
        MatchLevelDifficulty Steering;
        int Held, Dealt;
    };
    // With a 9 held, Easy at 3 deals the matching 9, whereas Easy at 2 deals a 4. Hard turns this
    // round: holding a 9 brings a 4, and holding a 4 brings a 9.
    for (const auto [steering, held, dealt] :
         {Case{{DifficultyType::Easy, 3}, top + 1, 9}, Case{{DifficultyType::Easy, 2}, top + 1, 4},
          Case{{DifficultyType::Hard, 3}, top + 1, 4}, Case{{DifficultyType::Hard, 3}, top + 2, 9}}) {
        Level.Difficulty = steering;
        const PairtileState& state = Start();
        EXPECT_TRUE(state.GetCardVisualData(2).IsCovered);
        Tap({held, top});
        EXPECT_EQ(state.Board.Visuals[2], dealt);
        EXPECT_FALSE(state.GetCardVisualData(2).IsCovered);
    }
}

TEST_F(MatchRulesTest, BlindsRiseRowByRowAndAnUndoDoesNotLowerThem) {
    const int low = Put(1, {2, 2}), high = Put(2, {2, 0});
    PutObject({0, 0, 4, 4}, Special::Blinds);
    const int upperPin = Put(3, {0, 0}), lowerPin = Put(4, {0, 2});
    const PairtileState& state = Start({{MatchItem::Blinds(1), 2}});
    int reduced = 0;
    Game.Signals->Subscribe<HiddenObjectAffectedSignal>(
        this, [&](const HiddenObjectAffectedSignal& signal) { reduced += signal.ReduceData.Reduced; });
    // Blinds block a card but do not turn it face down, unlike a card lying on top.
    EXPECT_FALSE(state.GetCardVisualData(low).IsCovered);

    Tap({lowerPin});
    Game.Boosters->DoUndo();
    // The undo puts the pin back, but the two rows that rose stay up. Tapping the pin again raises
    // nothing more, so the total remains 2.
    EXPECT_TRUE(state.IsClickValid(low));
    EXPECT_FALSE(state.IsClickValid(high));
    Tap({lowerPin});
    EXPECT_EQ(reduced, 2);
    EXPECT_EQ(Tap({upperPin}), "CardMove HiddenObjectCollected TileCollected");
    EXPECT_TRUE(state.IsClickValid(high));
}

TEST_F(MatchRulesTest, AnObjectThatNoTargetWantsIsClearedAway) {
    PutObject({0, 0, 4, 4}, Special::Oscar);
    const int card = Put(1, {1, 1});
    Start();
    // The object is freed while no target asks for it, so it disappears instead of being
    // collected.
    EXPECT_EQ(Tap({card}), "CardMove CardDisappear TileCollected");
}

TEST_F(MatchRulesTest, ACardCountsOnceHoweverItComesBack) {
    PutApart({1, 1, 1, 2}, Special::TargetTile, MatchItem::GoldTile);
    PutApart({3}, Special::Magnet);
    Level.Specials = {{Special::Magnet, 2}};
    const PairtileState& state = Start({{MatchItem::ObjectTile(MatchItem::GoldTile), 9}});
    // Index 0 carries a gold tile and index 4 a magnet. On the second tap neither sends a progress
    // signal, as it was counted the first time.
    for (const int index : {0, 4}) {
        Tap({index});
        Game.Boosters->DoUndo();
        EXPECT_EQ(Tap({index}), "CardMove TileCollected");
    }
    ASSERT_TRUE(Game.Boosters->DoMagnifier());
    // One gold tile came from the tap and two from the cards that the magnifier fetched, which
    // makes 3.
    EXPECT_EQ(state.Target.Storage[0].CurrentCount, 3);
    EXPECT_EQ(state.Specials.Entries[0].CountCurrent, 1);

    Heard.clear();
    // The question itself raises the alert when there is nothing to undo.
    EXPECT_FALSE(Game.Boosters->IsUndoValid());
    EXPECT_EQ(Heard, "ShowAlert");
    EXPECT_FALSE(Game.Boosters->DoMagnifier());
}

TEST_F(MatchRulesTest, TheMagnifierPullsNoGoalCardsFromTheBoard) {
    PutApart({1, 1, 1, 1, 2, 2, 2});
    Start({{MatchItem::Card(1), 6}});
    Tap({0});
    // The hand holds only a goal card, whose equals on the board may not be pulled. With a 2 in
    // the hand the magnifier has a set it can complete, and it leaves the 1 alone.
    EXPECT_FALSE(Game.Boosters->DoMagnifier());
    Tap({4});
    ASSERT_TRUE(Game.Boosters->DoMagnifier());
    EXPECT_EQ(Hand(), Ints({1}));
}

TEST_F(MatchRulesTest, BirdsCountWhenTheyMatchEvenWithNoneOnTheBoard) {
    PutApart({1});
    PutApart({5, 5, 5}, Special::TargetTile, MatchItem::BirdTile);
    const PairtileState& state = Start({{MatchItem::ObjectTile(MatchItem::BirdTile), 3}});
    Tap({1, 2});
    // Two birds now wait in the tray. Tapping the third sends no progress, and the magnifier then
    // fetches the two from the tray, so the match counts all three at once.
    Game.Boosters->DoSuperUndo();
    EXPECT_EQ(Tap({3}), "CardMove TileCollected");
    ASSERT_TRUE(Game.Boosters->DoMagnifier());
    EXPECT_TRUE(state.Won);
}

TEST_F(MatchRulesTest, PowerUpsEarnAMagnetWhichIsKeptWhenItFails) {
    PutApart({1, 1, 1, 1, 2, 2});
    const int first = Put(90, {0, 0}, BoardEntityType::PowerUp, Special::Magnet);
    const int second = Put(91, {2, 0}, BoardEntityType::PowerUp, Special::Magnet);
    Level.Specials = {{Special::Magnet, 2}};
    const PairtileState& state = Start();
    // Two power-ups fill the magnet's count of 2, which earns one use and resets the progress.
    // Power-ups do not enter the hand.
    EXPECT_EQ(Tap({first, second}),
              "CardMove CardDisappear SpecialAlternativeProgress SpecialProgressReset TileCollected");
    EXPECT_TRUE(Hand().empty());

    Game.Rules->ToggleSpecial(Special::Magnet);
    // Just two cards of item 2 exist, so the magnet cannot take three. The selection is dropped
    // but the use is kept for the next try.
    EXPECT_EQ(Tap({4}), "ShowAlert");
    EXPECT_EQ(state.Specials.GetSelectedType(), Special::None);
    Game.Rules->ToggleSpecial(Special::Magnet);
    EXPECT_EQ(Tap({0}), "SpecialMagnet CardsMatch");
    EXPECT_TRUE(state.IsClickValid(0)) << "it takes the first three, which need not include the tapped one";
    EXPECT_EQ(state.Specials.GetUsageCount(Special::Magnet), 0);
}

TEST_F(MatchRulesTest, ACardPulledFromAStackLeavesTheOneBelowFaceDown) {
    const int bottom = Put(2, {0, 0});
    Put(1, {0, 0});
    const int top = Put(3, {0, 0});
    PutApart({1, 1});
    const PairtileState& state = Start();
    // The magnet takes the 1 from the middle of the stack along with the two lying apart. The
    // bottom card is still under the top one, so it stays face down and its 2 stays in the pool.
    Use(Special::Magnet, top + 1);
    EXPECT_TRUE(state.GetCardVisualData(bottom).IsCovered);
    EXPECT_EQ(state.Generator.CardsToGive(), Ints{2});
    Tap({top});
    EXPECT_TRUE(state.IsClickValid(bottom));
}

TEST_F(MatchRulesTest, TheMagnetTakesAWholeStackWithoutDealingIt) {
    for (const int item : {2, 1, 1})
        Put(item, {0, 0});
    const int top = Put(1, {0, 0});
    Put(3, {4, 0});
    Put(4, {4, 0});
    Level.Difficulty = {DifficultyType::Easy, 9};
    const PairtileState& state = Start();
    // The three 1s are taken together, two of them while still face down. The pool 2, 1, 1, 3
    // loses both 1s, the bottom card is dealt the 2, and the 3 remains for the other stack.
    EXPECT_EQ(Use(Special::Magnet, top), "SpecialMagnet CardsMatch");
    EXPECT_EQ(state.Board.Visuals[0], 2);
    EXPECT_EQ(state.Generator.CardsToGive(), Ints{3});
}

TEST_F(MatchRulesTest, TheBombThrowsNeighboursOntoFreeCellsAndFreesWhatTheyCovered) {
    const int far = Put(1, {11, 6});
    PutObject({6, 8, 4, 4}, Special::Oscar);
    const int near = Put(2, {10, 6}, BoardEntityType::Card, Special::TargetTile, MatchItem::GoldTile);
    Put(3, {7, 8});
    const int epicenter = Put(4, {6, 6});
    const PairtileState& state = Start({{MatchItem::HiddenObject(1), 2}});
    SpecialBombSignal bomb;
    Game.Signals->Subscribe<SpecialBombSignal>(this, [&](const SpecialBombSignal& signal) { bomb = signal; });

    // The tile near covers far, so a bomb aimed there is refused with an alert.
    EXPECT_EQ(Use(Special::Bomb, far), "ShowAlert");
    // Throwing the card at {7, 8} away uncovers the object, which is then collected. The target
    // asks for two, so the level goes on.
    EXPECT_EQ(Use(Special::Bomb, epicenter), "SpecialBomb HiddenObjectCollected");
    ASSERT_EQ(bomb.MovedTiles.size(), 2);
    EXPECT_EQ(bomb.MovedTiles[0].EndPosition.Coordinate, (CardCoordinate{4, 4}));
    EXPECT_EQ(bomb.MovedTiles[1].VisualChange.Visual.SpecialType, Special::TargetTile);
    EXPECT_EQ(state.GetCardPosition(near).Coordinate, (CardCoordinate{6, 4}));
    // The moved tile near was the sole cover of far, so far is the one card whose look changes,
    // and it can now be tapped.
    EXPECT_EQ(bomb.VisualChanges, state.GetVisualChanges({far}));
    EXPECT_TRUE(state.IsClickValid(far));
}
