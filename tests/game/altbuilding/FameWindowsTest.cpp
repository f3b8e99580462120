/*
 * Runs the fame windows through the orchestrator and looks at the data they show or the signals
 * they send. The leaderboard test plants a row in the server's database to make it differ from the
 * wallet; the level-up test lets game time pass until the window closes. The shortening of names
 * is checked without a game.
 */
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencySignals.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/fame/windows/FameLeaderboardController.h"
#include "game/altbuilding/fame/windows/FameLevelUpController.h"
#include "server/Backend.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

using FameWindowsTest = GameTest;

TEST_F(FameWindowsTest, TheListShowsEveryAmountAsFarOffAsTheWalletIsFromTheServer) {
    const std::string me = Get<Library>().Get<MeUserData>()->UserId();
    Device().Server().Change([me](server::Backend& backend) {
        backend.Store.Query("INSERT OR REPLACE INTO fame VALUES (?, 'Me', 1000, 0, 0, 0, '', 0)", {me});
    });
    // The server has 1000 for the player and the wallet 1250, whatever it began with. That lead of
    // 250 is added to each row, so that the player's own amount fits among the others.
    Give(CurrencyType::Fame, 1250 - Balance(CurrencyType::Fame));
    Get<UiOrchestrator>().Open<FameLeaderboardController>();
    Seconds(2);
    const auto& controller = Get<FameLeaderboardController>();
    ASSERT_TRUE(controller.IsOpen());
    const FameLeaderboardWindowViewData& shown = controller.Shown();
    ASSERT_GT(shown.DataEntries.size(), 2u);
    const auto own = std::ranges::find_if(shown.DataEntries, [](const auto& row) { return row->Me; });
    ASSERT_NE(own, shown.DataEntries.end());
    EXPECT_EQ((*own)->FameAmount, 1250);
    // FocusAt is an index into the rows, counted from 0, whereas Position counts from 1.
    EXPECT_EQ(shown.FocusAt, own - shown.DataEntries.begin());
    EXPECT_FALSE(shown.StickyUserData->Disabled);
    EXPECT_EQ(shown.StickyUserData->FameAmount, 1250);
    int64_t most = 0;
    Device().Server().Change([&most](server::Backend& backend) {
        most = backend.Store.QueryOne("SELECT max(tickets) AS most FROM people")["most"].TryLong();
    });
    // The top row is either the person with the most tickets or the player's 1000, and both are
    // shown 250 higher.
    EXPECT_EQ(shown.DataEntries.front()->FameAmount, std::max<int64_t>(most, 1000) + 250);
    EXPECT_EQ(shown.DataEntries.front()->Position, 1);
}

TEST_F(FameWindowsTest, TheLevelUpClosesByItselfAndTellsTheBuildingScreen) {
    EXPECT_FALSE(Get<FameLevelUpController>().TryShowFameLevelUp());
    // A text in place of the level data leaves nothing to show, and the window must close again by
    // itself.
    Get<UiOrchestrator>().Open<FameLevelUpController>(std::string("no levels"));
    Seconds(1);
    EXPECT_FALSE(Get<FameLevelUpController>().IsOpen());

    int changes = 0;
    Get<SignalBus>().Subscribe<FameAmountChangedSignal>(
        this, [&changes](const FameAmountChangedSignal& signal) { changes += signal.LevelChanged; });
    // Still open after one second, closed after four without a tap.
    Get<UiOrchestrator>().Open<FameLevelUpController>(FameLevelUpController::FameLevelUpData{2, 3});
    Seconds(1);
    ASSERT_TRUE(Get<FameLevelUpController>().IsOpen());
    Seconds(3);
    EXPECT_FALSE(Get<FameLevelUpController>().IsOpen());
    EXPECT_GE(changes, 1);
}

// Eleven characters fit whole. With twelve, the first eleven are kept and two dots follow, so the
// cut name is in fact longer than the original.
TEST(FameLeaderboardName, TwelveCharactersOrMoreAreCut) {
    const UserData eleven("AB00000001", "Eleven char");
    const UserData twelve("AB00000001", "Twelve chars");
    EXPECT_EQ(FameLeaderboardEntry::ShownName(&eleven), "Eleven char");
    EXPECT_EQ(FameLeaderboardEntry::ShownName(&twelve), "Twelve char..");
}

} // namespace
