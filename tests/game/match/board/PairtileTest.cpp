#include "game/match/board/Pairtile.h"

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
    ASSERT_TRUE(RunUntil([&] { return player.IsIdle(); }, 1.5f));

    const auto first = TileAddress::Board(LevelSolutions().at(player.State().GameId).front());
    const Ref<CardData> card = player.Board().GetCard(first);
    player.TapCard(first);
    EXPECT_TRUE(card->Animation->IsPlaying("TileClick"));
    EXPECT_GT(card->VisualPanel->Scale().X, 1.1f);
}
