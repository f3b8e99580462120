/*
 * Plays on the real board screen and checks its timing and the steadiness of its layout.
 * BoardPlayer launches a level and taps cards, while the tests wait for the screen to be idle
 * before they measure. Positions are compared as world rectangles, so any shift or change of scale
 * shows up.
 */
#include "game/match/board/Pairtile.h"

#include "engine/input/Input.h"
#include "game/match/rules/PairtileState.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/LevelSolutions.h"

using PairtileTest = GameTest;

TEST_F(PairtileTest, TheLargestDealIsQuickAndACardAnswersInTheFrameOfItsTap) {
    BoardPlayer player(*this);
    player.SetLevel(150);
    player.Launch();
    ASSERT_TRUE(RunUntil([&] { return player.Board().GetCardCount(TileLocation::Board) > 0; }));
    // The time limit starts when the first cards exist, so it measures the deal and not the
    // loading before it.
    ASSERT_TRUE(RunUntil([&] { return player.IsIdle(); }, 1.5f));

    const auto first = TileAddress::Board(LevelSolutions().at(player.State().GameId).front());
    const Ref<CardData> card = player.Board().GetCard(first);
    player.TapCard(first);
    // Nothing waits between the tap and these checks, so the animation and the growth must already
    // have begun when TapCard returns.
    EXPECT_TRUE(card->Animation->IsPlaying("TileClick"));
    EXPECT_GT(card->VisualPanel->Scale().X, 1.1f);
}

TEST_F(PairtileTest, NoCardMovesUnderAPressAndTheBoardKeepsItsSizeOnceTheTrayHasOpened) {
    BoardPlayer player(*this);
    player.SetLevel(19);
    player.Launch();
    ASSERT_TRUE(RunUntil([&] { return player.IsOpen() && player.IsIdle(); }));
    const std::vector<int>& solution = LevelSolutions().at(player.State().GameId);
    player.TapCard(TileAddress::Board(solution[0]));
    ASSERT_TRUE(RunUntil([&] { return player.IsIdle(); }));

    // One finger rests on a card while another presses the super undo, which opens the tray.
    const TileAddress held = TileAddress::Board(solution[1]);
    // Measured after the first card has settled, so that its flight cannot disturb the comparison.
    // That card also gives the super undo something to take back.
    const Rect before = player.Board().GetCard(held)->Card().WorldRect();
    Input& input = Get<Input>();
    input.SetMultiTouchEnabled(true);
    input.Press(before.Center(), 0);
    Frames();
    const Vec2 button = Find("Boosters/SuperUndo/Button").WorldRect().Center();
    input.Press(button, 1);
    Frames();
    input.Release(button, 1);
    Seconds(1);
    ASSERT_EQ(player.State().ExtraBoard.ExtraTiles.size(), 1);
    // The tray has opened, yet the board must not shrink while a finger rests on it, or the
    // release would miss its card.
    EXPECT_TRUE(player.Board().GetCard(held)->Card().WorldRect() == before);
    input.Release(before.Center(), 0);
    Frames();
    // The release counted as a tap on the card that was pressed.
    EXPECT_FALSE(player.State().Board.IsInPlay(held.Index));

    // The tray makes its room once, and keeps it when it empties.
    ASSERT_TRUE(RunUntil([&] { return player.IsIdle(); }));
    Seconds(0.5f);
    const TileAddress next = TileAddress::Board(solution[2]);
    const Rect shrunk = player.Board().GetCard(next)->Card().WorldRect();
    // With no finger down the board has now made room. Emptying the tray afterwards must not let
    // it grow back.
    EXPECT_LT(shrunk.Width(), before.Width());
    player.TapCard(TileAddress::SuperUndo(0));
    Seconds(1);
    EXPECT_TRUE(player.State().ExtraBoard.ExtraTiles.empty());
    EXPECT_TRUE(player.Board().GetCard(next)->Card().WorldRect() == shrunk);
}
