/*
 * Runs level choice, difficulty, rewards, lives and layout storage against the library and
 * services that GameTest supplies. Tests put a level and settings into the shared cache, launch
 * through the view service, then fire the signals that taps and popups send. The outcome is read
 * back from the cache, the wallet and the recorded events. A launch has to come before a solution
 * is played, because the solution is looked up by the game that is running.
 */
#include "game/match/PairtileService.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/PairtileCache.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "game/match/PairtileViewService.h"
#include "game/match/records/MatchConfigs.h"
#include "game/match/records/PairtileLayoutSerializer.h"
#include "game/match/signals/ViewSignals.h"
#include "tests/support/GameTest.h"
#include "tests/support/LevelSolutions.h"

class PairtileServiceTest : public GameTest {
protected:
    PairtileService& Pairtile() { return Get<PairtileService>(); }
    PairtileViewService& Flow() { return Get<PairtileViewService>(); }
    PairtileCache& Cache() { return *Get<Library>().Get<PairtileCache>(); }
    Currencies& Wallet() { return *Get<Library>().Get<Currencies>(); }
    DynamicConfig& Config() { return *Get<Library>().Get<DynamicConfig>(); }

    // The assignment is the argument, so the cache already holds the new level when the launch
    // begins, and it keeps that level even if the launch fails.
    bool LaunchLevel(int level) { return Flow().LaunchPairtile(Cache().Level = level).has_value(); }

    // Taps go out as signals, just as clicks on tiles do. The default count is cut down to the
    // length of the solution, so a plain call plays the level to its end, while PlaySolution(1)
    // makes just the first move.
    void PlaySolution(size_t taps = SIZE_MAX) {
        const std::vector<int>& solution = LevelSolutions().at(Get<PairtileHolder>().State->GameId);
        for (size_t tap = 0; tap < std::min(taps, solution.size()); ++tap)
            Get<SignalBus>().Fire(ClickOnTileSignal{TileAddress::Board(solution[tap])});
    }
};

TEST_F(PairtileServiceTest, TheFirstRowThatTheDifficultyReachesPicksTheLayout) {
    Config().Get(DynamicConfigKeys::GameLevelConfig) = {{5, 0, {{1000, "5_3"}, {600, "7"}, {500, "x_2"}, {2, "5_1"}}}};
    EXPECT_EQ(Pairtile().GetDefinedLevelData(5, 1000), (PairtileId{5, 3}));
    // At 600 the row {600, "7"} is reached first, but it names no sublevel and is passed over. The
    // next row, "x_2", is taken, and its unreadable level becomes 0. At 499 the three upper rows
    // are out of reach, which leaves "5_1", and at 1 no row is reached at all.
    EXPECT_EQ(Pairtile().GetDefinedLevelData(5, 600), (PairtileId{0, 2}));
    EXPECT_EQ(Pairtile().GetDefinedLevelData(5, 499), (PairtileId{5, 1}));
    EXPECT_EQ(Pairtile().GetDefinedLevelData(5, 1), std::nullopt);

    // The override answers the lookup for level 5 and no longer touches the one for level 6 that
    // follows.
    Pairtile().SetDebugDefinedLevel(9, 2);
    EXPECT_EQ(Pairtile().GetLevelInfo(5).SubData.LayoutKey(), (PairtileId{9, 2}));
    EXPECT_EQ(Pairtile().GetLevelInfo(6).SubData.LayoutKey(), (PairtileId{6, 1}));
}

TEST_F(PairtileServiceTest, StreaksRaiseTheDifficultyAndLossesAndAbsenceLowerIt) {
    Config().Get(DynamicConfigKeys::PairtileDifficultyConfig) = PairtileDifficultyConfig{.WinStreakIncrease = 5};
    Cache().Difficulty = 991;
    std::vector<int> difficulties;
    // From 991 the first two wins change nothing, the third adds 5 for 996, and the fourth stops
    // at 1000 instead of 1001. The loss takes 1 and ends the streak, so the win after it leaves
    // 999.
    for (const bool won : {true, true, true, true, false, true}) {
        Pairtile().ChangeWinStreak(won);
        difficulties.push_back(Cache().Difficulty);
    }
    EXPECT_EQ(difficulties, (std::vector{991, 991, 996, 1000, 999, 999}));

    // More than a day away costs one point, from 999 to 998, and it is charged when loading
    // completes.
    Get<Library>().Get<GameStats>()->LastPlayTime = ServerTime::Now() - TimeSpan::FromHours(25);
    Get<SignalBus>().Fire(LoadCompletedSignal{LoadingType::ServerFirstLoad});
    EXPECT_EQ(Cache().Difficulty, 998);
}

TEST_F(PairtileServiceTest, AWinPaysAndFreesTheLifeAndIntroLevelsChain) {
    // This has to be a copy, as Wallet() returns a reference to the live balances that the win
    // changes.
    const Currencies before = Wallet();
    ASSERT_TRUE(LaunchLevel(4));
    PlaySolution();
    EXPECT_EQ(Wallet().Coins, before.Coins + 50);
    EXPECT_EQ(Wallet().BuildTokens, before.BuildTokens + 1);
    EXPECT_EQ(Events("level_done").size(), 1);

    // Level 5 starts from the signal alone, without another launch, and PlaySolution then finds
    // the solution of the game now running.
    Get<SignalBus>().Fire<StartNextLevelSignal>();
    EXPECT_EQ(Flow().GetLevelRecipes(5).value().size(), 2);
    PlaySolution();
    Get<SignalBus>().Fire<StartNextLevelSignal>();
    EXPECT_EQ(Cache().Level, 6);
    EXPECT_FALSE(Cache().LifeAtStake);
    EXPECT_EQ(Wallet().Energy, before.Energy);
}

TEST_F(PairtileServiceTest, ALifeGoesForARestartForLeavingAfterAMoveAndForQuitting) {
    ASSERT_TRUE(LaunchLevel(7));
    Get<SignalBus>().Fire<ExitPopup::Home>();
    EXPECT_EQ(Wallet().Energy, 5);

    ASSERT_TRUE(LaunchLevel(7));
    Get<SignalBus>().Fire<ExitPopup::Restart>();
    EXPECT_EQ(Wallet().Energy, 4);
    // One move is enough to make leaving cost a life. Home and the explicit TryRemoveLife after it
    // take one life between them, from 4 to 3, so the same stake is not charged twice.
    PlaySolution(1);
    Get<SignalBus>().Fire<ExitPopup::Home>();
    Flow().TryRemoveLife();
    EXPECT_EQ(Wallet().Energy, 3);

    ASSERT_TRUE(LaunchLevel(7));
    // Restarting the whole game in the middle of a level counts as quitting, and the life is gone
    // once it is back.
    Restart();
    EXPECT_EQ(Wallet().Energy, 2);

    Wallet().AddShieldMinutes(10);
    ASSERT_TRUE(LaunchLevel(7));
    Flow().TryRemoveLife();
    EXPECT_EQ(Wallet().Energy, 2);
}

TEST_F(PairtileServiceTest, LeavingBeforeTheFirstMoveCostsNoLifeAtTheNextStartEither) {
    ASSERT_TRUE(LaunchLevel(7));
    Get<SignalBus>().Fire<ExitPopup::Home>();
    Restart();
    EXPECT_EQ(Wallet().Energy, 5);
    EXPECT_FALSE(Cache().LifeAtStake);
}

TEST_F(PairtileServiceTest, ALaunchThatFailsStakesNothing) {
    Cache().LifeAtStake = false;
    // Without its steering row, level 8 has a layout but no complete setup, so the launch has to
    // fail before it stakes a life.
    const auto steering = Get<Library>().GetComponentRepository<MatchLevelDiffData, LevelId>();
    steering->Remove(steering->GetByOwner({8, 1, 1})->ID);
    EXPECT_FALSE(LaunchLevel(8));
    EXPECT_FALSE(LaunchLevel(PairtileService::MAX_LEVEL + 1));

    // A shield spares lives from being lost, but it does not stand in for the energy that a start
    // requires.
    Wallet().Energy = 0;
    Wallet().AddShieldMinutes(10);
    EXPECT_FALSE(LaunchLevel(7));
    EXPECT_FALSE(Cache().LifeAtStake);
}

TEST_F(PairtileServiceTest, ALayoutSurvivesItsFlatFormWhichMayLeaveItemsOut) {
    const PairtileLayoutData layout = *Pairtile().GetLayoutData({81, 2});
    EXPECT_EQ(PairtileLayoutSerializer::Deserialize(PairtileLayoutSerializer::Serialize(layout)), layout);
    // Items left out of the flat form are filled with 1, one for each entry in X.
    EXPECT_EQ(PairtileLayoutSerializer::Deserialize(Json::Parse(R"({"X": [0, 2]})")).ItemId, (std::vector{1, 1}));
    EXPECT_EQ(Pairtile().GetLayoutData({81, 3}), nullptr);
}

TEST_F(PairtileServiceTest, LayoutsOfLevelsPlayedLongAgoAreLetGo) {
    // A campaign asks for one layout after another; the table must not end up holding them all.
    const std::weak_ptr<const PairtileLayoutData> first = Pairtile().GetLayoutData({1, 1});
    // Weak pointers watch the layouts without keeping them alive, so expiry shows what the service
    // itself still holds.
    const std::weak_ptr<const PairtileLayoutData> again = Pairtile().GetLayoutData({2, 1});
    // Ten more layouts pass through, and {2, 1} is asked for again after each one. It therefore
    // stays recently used, while {1, 1} is asked for once and drops out.
    for (int level = 3; level <= 12; ++level) {
        ASSERT_NE(Pairtile().GetLayoutData({level, 1}), nullptr);
        ASSERT_NE(Pairtile().GetLayoutData({2, 1}), nullptr);
    }
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(again.expired()) << "the layout asked for all along is kept";
    // A layout that was let go can be loaded again on request.
    const auto reread = Pairtile().GetLayoutData({1, 1});
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Info, (PairtileId{1, 1}));
}
