/*
 * Plays the board game through its real windows on a test device and checks what a player would
 * see and be paid. A typical test opens the board, acts through the controller, a touch or a
 * window event, and then runs frames until the board is idle or a window has opened, since nothing
 * moves unless frames run. The service holds the state and the tiles, the controllers walk the
 * token and move between boards, and the tile views redraw when a tile's signal is invoked. Some
 * tests write tile data and invoke those signals themselves, and the last ones build single views
 * from markup without any board.
 */
#include "game/boardgame/window/BoardGameWindow.h"
#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "data/profile/BoardGameEventCache.h"
#include "data/profile/UnclaimedChestCache.h"
#include "economy/CurrencySignals.h"
#include "engine/animation/Animator.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "events/core/EventSwitch.h"
#include "events/playroom/BoardGameAddOns.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameRecords.h"
#include "game/boardgame/BoardGameSignals.h"
#include "game/boardgame/BoardTranslators.h"
#include "game/boardgame/map/BoardGameMapController.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/boardgame/scene/BoardSceneViews.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/playroom/BoardGameIncome.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "tests/game/playroom/boardgame/RollLandings.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestServer.h"
#include "tools/debug/DebugEventAddOns.h"
#include "ui/automation/IAutomation.h"
#include "ui/windows/SortingOrder.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using testing::ElementsAre;

/// The board game opened from the playroom, with its event running, on the first board.
class BoardGameWindowTest : public UnstartedGameTest {
protected:
    // The bindings and the server's events have to be in place before Start, which is why the game
    // is started here and not by the base. The subscription needs the running game's signal bus
    // and so comes last. The event began an hour ago and lasts seven more days, so it is running
    // throughout a test.
    explicit BoardGameWindowTest(MechanicType mechanic = MechanicType::PlayScreen) {
        Options.Overrides = [mechanic](Container& project) {
            project.BindInstance(std::make_shared<EventSwitch>(true));
            project.BindInstance(std::make_shared<MainMechanicSettings>(mechanic));
        };
        const int64_t now = Device().Server().Now().ToUnixTimestamp();
        Device().Server().Handout("SpecialEvents") = Json::Array({Json::Object({{"Type", 55},
                                                                                {"Identifier", 5500},
                                                                                {"StartedAt", now - 3600},
                                                                                {"ValidUntil", now + 7 * 24 * 3600},
                                                                                {"AdditionalData", Json::Object()}})});
        Start();
        // Counts the deposits by their source and ignores the amounts. A test that counts clears
        // the map just before its own roll, so that earlier deposits do not mix in.
        Get<SignalBus>().Subscribe<DepositedCurrency>(
            this, [this](const DepositedCurrency& deposit) { ++Deposits[deposit.Operation.Context.Context]; });
    }

    void OpenBoard() {
        // The scene and the controls are two windows, and both have to be opened. The tracked
        // event tells that the board itself has loaded, which takes longer than opening; the half
        // second after it lets the windows settle before anything is pressed.
        Get<UiOrchestrator>().Open(UiBlueprintType::BoardScene);
        Get<UiOrchestrator>().Open(UiBlueprintType::BoardGame);
        ASSERT_TRUE(RunUntil([this] { return !Events("board-game-loaded").empty(); }));
        Seconds(0.5f);
    }

    /// Every order but the strawberries' is in, and the first roll lands on a strawberry: the board's reward shows.
    void RollTheLastOrderIn() {
        // Given straight to the service before the board opens, so a single roll is enough to
        // finish the orders.
        for (const int collectible : {2, 2, 3, 3, 4, 1})
            Service().GiveCollectible(collectible, false);
        OpenBoard();
        Controller().RollDice(true);
        // A failed assertion leaves only this helper, so its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(RunUntil([this] { return IsOpen(UiBlueprintType::BoardGameReward); }, 20));
        Seconds(1);
    }

    BoardGameEventService& Service() { return Get<BoardGameEventService>(); }
    BoardGameController& Controller() { return Get<BoardGameController>(); }
    BoardGameEventCache& Cache() { return *Service().Cache(); }
    int64_t Rolls() { return Balance(CurrencyType::Rolls); }
    // A roll that starts sets RollingDice within the call, so a test can wait for this right after
    // rolling and not catch the moment before it.
    bool Idle() { return Service().CurrentBoardState() == BoardGameState::None; }

    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        // Hidden and empty labels are skipped, so an alert counts only while it is on the screen.
        // Tests that look for one have to ask during the run, not after it.
        for (const Label* label : Find("Alerts").GetComponentsInChildren<Label>())
            if (label->IsActiveAndEnabled() && !label->Text().empty())
                texts.push_back(label->Text());
        return texts;
    }

    bool Toasted(std::string_view text) {
        return std::ranges::any_of(Toasts(),
                                   [&](const std::string& toast) { return toast.find(text) != std::string::npos; });
    }

    /// As the window's buttons send it.
    void Send(std::string subtype) {
        // Sent to the window's dispatcher without a touch: this checks what the window does with
        // the subtype, not whether the button can be reached.
        Find("BoardGame").GetComponent<AWiredWindow>()->EventDispatcher().Dispatch({{}, "Click", std::move(subtype)});
    }

    std::map<std::string, int> Deposits;
};

TEST_F(BoardGameWindowTest, AStraightRollWalksTileByTileAndEndsIdle) {
    OpenBoard();
    const int64_t rolls = Rolls();
    Deposits.clear();
    // A five passes tiles 1 to 4 and lands on 5, which is why four times are recorded below.
    Service().FakeRoll = 5;
    Controller().RollDice(true);
    EXPECT_EQ(Service().CurrentBoardState(), BoardGameState::RollingDice);

    // The tiles that the token passes show their coins as it reaches them, the nearest first.
    const BoardPieces& tiles = Service().GetBoardPieces();
    // Slot 0 is for tile 1 and slot 3 for tile 4. The -1 means not reached yet, so only the first
    // frame with a reward is kept, and the check for a time above 0 finds a tile that never showed
    // one.
    std::vector<float> reached(4, -1);
    float clock = 0;
    bool asked = false, toasted = false;
    // Bounded by 20 seconds of game time, so a roll that never ends fails at the assertion below
    // instead of hanging the run.
    while (!Idle() && clock < 20) {
        Frames(1);
        clock += 1.f / 60;
        for (int tile = 1; tile <= 4; ++tile)
            if (reached[tile - 1] < 0 && tiles[tile]->PassingReward > 0)
                reached[tile - 1] = clock;
        if (!asked && Service().CurrentBoardState() == BoardGameState::MovingPiece) {
            // Closing while the board moves is refused.
            asked = true;
            Send("CLOSE");
            Frames(2);
            // These two frames run outside the loop's own count. Left out, they would make the
            // step in which they fall look shorter than it was.
            clock += 2.f / 60;
            toasted = Toasted("Wait until the board has finished");
        }
    }
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(toasted);
    EXPECT_EQ(Rolls(), rolls - 1);
    EXPECT_EQ(Deposits["boardgame_roll"], 5);
    for (int step = 1; step < 4; ++step) {
        ASSERT_GT(reached[step - 1], 0) << step;
        // A tile is looked at once a frame, about 0.017 s, so a step can measure a frame or so
        // off; 0.05 allows for three frames.
        EXPECT_NEAR(reached[step] - reached[step - 1], 0.8f, 0.05f) << step;
    }
    EXPECT_EQ(Cache().PlayerCurrentIndex, 5);
    EXPECT_TRUE(IsOpen(UiBlueprintType::BoardGame));
    // The dice show the faces of the roll.
    int shown = 0;
    for (const char* die : {"DiceOneHolder/Die/Mesh", "DiceTwoHolder/Die/Mesh"}) {
        // The face is the last character of the picture's name: "die_2" beside "die_3" would add
        // up to 5. How the five is split between the dice is left open, so only the sum is
        // checked.
        const std::string& name = Find<Image>(die).GetSprite()->Name;
        ASSERT_TRUE(name.starts_with("die_")) << name;
        shown += std::stoi(name.substr(name.size() - 1));
    }
    EXPECT_EQ(shown, 5);
}

TEST_F(BoardGameWindowTest, HoldingRollRollsByItselfUntilTheRollsRunOut) {
    OpenBoard();
    // Brings the balance to exactly 4, whatever a new player starts with: one roll for the short
    // press and three for the hold.
    Give(CurrencyType::Rolls, 4 - Rolls());
    const Vec2 roll = Find("BoardGame/Roll").WorldRect().Center();
    // Held for less than the hold's 0.85 s, the press is one roll and no more.
    Press(roll);
    Seconds(0.75f);
    Release();
    EXPECT_FALSE(Controller().AutoSpin());
    // The condition acts as well as asks: when the roll lands on a card, it taps Collect, without
    // which the board would stay in the Reward state and never turn idle. The state is checked
    // beside the button, so a tap is made only while the reward can be collected.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const SceneObject& collect = Find("BoardGame/Card/Collect");
                collect.IsActiveInHierarchy() && Service().CurrentBoardState() == BoardGameState::Reward)
                Tap(collect.WorldRect().Center());
            return Idle();
        },
        20));
    ASSERT_EQ(Rolls(), 3);
    Press(roll);
    // Just past the 0.85 s of the hold. Rolling by itself then goes on after the release, until
    // the rolls are gone.
    Seconds(0.9f);
    Release();
    EXPECT_TRUE(Controller().AutoSpin());
    bool toasted = false;
    std::vector<std::string> prizes;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A card tile waits for its reward to be collected, by the popup's button; the popup shows what it won.
            if (const SceneObject& collect = Find("BoardGame/Card/Collect");
                collect.IsActiveInHierarchy() && Service().CurrentBoardState() == BoardGameState::Reward) {
                // Runs on each check while the popup is up, so a prize can be listed many times.
                // That does no harm, as only the first entry is looked at.
                for (const SceneObject* prize : Find("BoardGame/Card/WonPrize").Children())
                    if (prize->IsActiveSelf())
                        prizes.push_back(prize->Name());
                Tap(collect.WorldRect().Center());
            }
            toasted |= Toasted("You are out of rolls");
            // Idle alone would also be true between two rolls and end the wait too early. The
            // alert is remembered with `|=` because it may have faded by the time the last roll is
            // done.
            return toasted && Idle();
        },
        60));
    EXPECT_EQ(Rolls(), 0);
    EXPECT_FALSE(Controller().AutoSpin());
    EXPECT_EQ(Cache().TotalOutOfRollsTimes, 1);
    // Once out of rolls, the place of the offer of rolls is shown, whether an offer is running or not.
    EXPECT_FALSE(Controller().State().DisableOutOfRoll->Disabled);
    EXPECT_EQ(Controller().State().AutoRollDisplayData->RollAmount, "<color=#FFFF00>0/6</color>");
    // The one roll of the short press and the three of the hold.
    EXPECT_EQ(Cache().TotalRolls, 4);
    ASSERT_FALSE(prizes.empty()) << "no roll landed on a card";
    EXPECT_EQ(prizes.front(), "Coins");
}

TEST_F(BoardGameWindowTest, TheLastOrderFilledPaysTheBoardOnceAndMovesOnToTheNext) {
    // Every order but the strawberries' is in, and the first roll lands on a strawberry.
    for (const int collectible : {2, 2, 3, 3, 4, 1})
        Service().GiveCollectible(collectible, false);
    OpenBoard();
    const int64_t coins = Balance(CurrencyType::Coins);
    Deposits.clear();
    Controller().RollDice(true);
    ASSERT_TRUE(RunUntil([this] { return IsOpen(UiBlueprintType::BoardGameReward); }, 20));
    // The reward is paid by the time its window opens, in two deposits. The same count is checked
    // again after Collect and once the map has closed, so neither of them may pay a second time.
    EXPECT_EQ(Deposits["board_game_progress_reward"], 2);
    Seconds(1);
    Tap("BoardGameReward/Collect");
    ASSERT_TRUE(RunUntil([this] { return IsOpen(UiBlueprintType::BoardGameMap); }));
    // The first of the two events came from opening the board, the second is the next board's.
    ASSERT_TRUE(RunUntil([this] { return Events("board-game-loaded").size() == 2; }, 20));
    EXPECT_EQ(Events("board-game-loaded").back()["MapLoaded"].AsInt(), 2);
    EXPECT_EQ(Cache().Level, 2);
    // The reward's 250,000 coins are kept here at a thousandth, which makes 250. It is a lower
    // bound because the roll itself can pay coins on its way.
    EXPECT_GE(Balance(CurrencyType::Coins) - coins, 250);
    EXPECT_EQ(Deposits["board_game_progress_reward"], 2);
    ASSERT_TRUE(RunUntil([this] { return Idle() && !IsOpen(UiBlueprintType::BoardGameMap); }, 20));
    EXPECT_EQ(Deposits["board_game_progress_reward"], 2);
}

TEST_F(BoardGameWindowTest, ARollAskedForWhileTheCompletedBoardMovesOnWaitsForTheNextBoard) {
    ASSERT_NO_FATAL_FAILURE(RollTheLastOrderIn());
    Tap("BoardGameReward/Collect");
    ASSERT_TRUE(RunUntil([this] { return IsOpen(UiBlueprintType::BoardGameMap); }));
    // As a held button's rolling by itself asks while the map shows, closed before its dice have rolled: the board
    // that goes would take them, and the roll, with it.
    Controller().RollDice(false);
    // A roll that had started would already show RollingDice, so this tells that the request was
    // held back. It must not be lost track of either: the roll asked for on the next board has to
    // start and end as usual.
    EXPECT_TRUE(Idle());
    Frames(2);
    Get<PopupOrchestrator>().CloseCurrent(false);
    ASSERT_TRUE(RunUntil(
        [this] { return Idle() && !IsOpen(UiBlueprintType::BoardGameMap) && Events("board-game-loaded").size() == 2; },
        30));
    Controller().RollDice(true);
    EXPECT_EQ(Service().CurrentBoardState(), BoardGameState::RollingDice);
    EXPECT_TRUE(RunUntil([this] { return Idle(); }, 20)) << "the roll on the next board never ended";
}

/// The completed board's windows move it on however they close: the reward's or the map's closed by the popup
/// queue, as a tap on the dimmer beside it closes it, before its button or its animation could.
class BoardCompletionClosedTest : public BoardGameWindowTest, public testing::WithParamInterface<UiBlueprintType> {};

TEST_P(BoardCompletionClosedTest, TheBoardStillMovesOnToTheNext) {
    ASSERT_NO_FATAL_FAILURE(RollTheLastOrderIn());
    // Closing the reward skips its button, and closing the map two frames after it opens cuts its
    // animation short. Either way the move to the next board must not hang on the step that was
    // skipped.
    if (GetParam() == UiBlueprintType::BoardGameReward) {
        Get<PopupOrchestrator>().CloseCurrent(false);
    } else {
        Tap("BoardGameReward/Collect");
        ASSERT_TRUE(RunUntil([this] { return IsOpen(UiBlueprintType::BoardGameMap); }));
        Frames(2);
        Get<PopupOrchestrator>().CloseCurrent(false);
    }
    ASSERT_TRUE(RunUntil(
        [this] {
            return Idle() && !IsOpen(UiBlueprintType::BoardGameReward) && !IsOpen(UiBlueprintType::BoardGameMap);
        },
        30));
    EXPECT_EQ(Cache().Level, 2);
    ASSERT_TRUE(RunUntil([this] { return Events("board-game-loaded").size() == 2; }, 20));
    EXPECT_EQ(Events("board-game-loaded").back()["MapLoaded"].AsInt(), 2);
    // Exactly the two deposits of one reward: closing early neither loses the payment nor repeats
    // it.
    EXPECT_EQ(Deposits["board_game_progress_reward"], 2);
    // And the next board rolls.
    Controller().RollDice(true);
    EXPECT_EQ(Service().CurrentBoardState(), BoardGameState::RollingDice);
}

// Each case is named after the window it closes, so a failure tells which way of closing broke.
INSTANTIATE_TEST_SUITE_P(Windows, BoardCompletionClosedTest,
                         testing::Values(UiBlueprintType::BoardGameReward, UiBlueprintType::BoardGameMap),
                         [](const auto& info) { return std::string(ToString(info.param)); });

} // namespace

namespace {

TEST_F(BoardGameWindowTest, AMoveStartedWhileTheLastWaitsToJumpReplacesIt) {
    OpenBoard();
    int done = 0;
    Find("BoardScene")
        .RequireComponent<AWiredWindow>()
        .EventDispatcher()
        .AddListener(this, [&](const UIEventArgs& event) { done += event.EventSubtype == "PLAYER_MOVEMENT_DONE"; });
    const BoardPieces& tiles = Service().GetBoardPieces();
    // `Positions` holds the steps still to go, and it is held by reference so that it can be
    // watched as it shrinks. The token stands at a tile's position plus a fixed offset, which `at`
    // adds.
    const PlayerTokenViewData& path = *Get<BoardSceneController>().State().GameBoardData->PlayerTokenViewData;
    const SceneObject& token = Find("BoardScene").GetComponentsInChildren<PlayerTokenView>().at(0)->Object();
    const auto at = [&](int tile) { return tiles[tile]->Data.Position + PlayerTokenView::MovementOffset; };

    // The first move walks to the tile before its last and waits there for its jump.
    Get<BoardSceneController>().MoveBy(0, 3);
    // From tile 0 by 3, so the tile before the last is 2 and one step is left. The three frames
    // after it make sure that the token rests there and is not just passing through.
    ASSERT_TRUE(RunUntil([&] { return path.Positions.size() == 1 && token.LocalPosition() == at(2); }, 10));
    Frames(3);
    ASSERT_EQ(token.LocalPosition(), at(2)) << "already jumping";

    // Counts from tile 3, where the first move would have ended, although the token still stands
    // on 2. The end must be 3 + 2 = 5.
    Get<BoardSceneController>().MoveBy(3, 2);
    ASSERT_TRUE(RunUntil([&] { return done > 0; }, 15));
    // Leaves the replaced move time to make its jump and report, if it were still alive. Checked
    // at once, the count of 1 would prove nothing.
    Seconds(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(path.Positions.empty());
    EXPECT_EQ(token.LocalPosition(), at(5));
}

TEST_F(BoardGameWindowTest, AutomatedPlayRollsWhileThereAreRollsAndThenCloses) {
    OpenBoard();
    // Leaves exactly one roll, so the first automated step has something to press for and the
    // second has not.
    Give(CurrencyType::Rolls, 1 - Rolls());
    IAutomationStrategy strategy;
    ASSERT_TRUE(Controller().CanAutomate(strategy));
    auto roll = Controller().Automate(strategy);
    Async<> pressing = roll->Execute();
    Seconds(0.5f);
    EXPECT_FALSE(Idle()) << "a press on the roll button";
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 30));
    Seconds(2);
    ASSERT_EQ(Rolls(), 0);
    // The same strategy is asked again. With no rolls left the answer is no longer a press on the
    // roll button but the closing of the board.
    auto close = Controller().Automate(strategy);
    pressing = close->Execute();
    Seconds(1.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::BoardGame)) << "without rolls it closes the board";
}

TEST_F(BoardGameWindowTest, TheMapShowsEachBoardsPictureAndAFadedOneUntilItIsReached) {
    OpenBoard();
    Get<UiOrchestrator>().Open(UiBlueprintType::BoardGameMap);
    Seconds(1);
    std::vector<std::string> pictures;
    // Entries are found in the order in which they stand in the map. The notice at the end shows
    // no picture under this name, so the four entries give three names: the first board in full,
    // the two not reached in their locked version.
    for (const Image* image : Find("BoardGameMap").GetComponentsInChildren<Image>())
        if (image->Object().Name() == "Picture" && image->IsActiveAndEnabled() && image->GetSprite())
            pictures.push_back(image->GetSprite()->Name);
    EXPECT_THAT(pictures, ElementsAre("board_map_1", "board_map_locked_2", "board_map_locked_3"));
}

TEST_F(BoardGameWindowTest, TheMapKeepsItsEntriesAndRedrawsThemOnEachOpening) {
    OpenBoard();
    auto& map = Get<BoardGameMapController>();
    Get<UiOrchestrator>().Open(UiBlueprintType::BoardGameMap);
    Seconds(1);
    // A copy of the list but not of its entries, which are pointers. The comparison after the
    // second opening therefore proves that the very same entries are still in use, and `first[1]`
    // shows what was redrawn in them.
    const auto first = map.State().MapData;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_TRUE(first.back()->ComingSoon);
    EXPECT_TRUE(first[1]->Locked);
    Find("BoardGameMap").GetComponent<AWiredWindow>()->EventDispatcher().Dispatch({{}, "Click", "CLOSE"});
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(UiBlueprintType::BoardGameMap); }));

    // The second board reached: the same entries, the second now open and current, and the views show it.
    Cache().Level = 2;
    // The level was changed behind the map's back, while it was closed. Opening it is what has to
    // bring the entries up to date.
    Get<UiOrchestrator>().Open(UiBlueprintType::BoardGameMap);
    Seconds(1);
    EXPECT_EQ(map.State().MapData, first);
    EXPECT_FALSE(first[1]->Locked);
    EXPECT_TRUE(first[1]->CurrentBoard);
    EXPECT_TRUE(first[3]->ComingSoon) << "the notice stays last";
    std::vector<bool> locks;
    // Looks at the drawn locks and not just at the data, since a reused entry could change without
    // its view following. The notice and views without a state are left out, which leaves boards
    // 1, 2 and 3, with only the third locked.
    for (const BoardGameMapItemView* entry : Find("BoardGameMap").GetComponentsInChildren<BoardGameMapItemView>())
        if (entry->State && !entry->State->ComingSoon)
            locks.push_back(entry->Object().FindDeep("Lock")->IsActiveInHierarchy());
    EXPECT_THAT(locks, ElementsAre(false, false, true));
}

/// The board opened over the slot machine, which is the main mechanic.
class BoardGameOverSpinnerTest : public BoardGameWindowTest {
protected:
    // Passed on through the base, because the game has already been started with its main mechanic
    // when the base constructor returns.
    BoardGameOverSpinnerTest() : BoardGameWindowTest(MechanicType::Spinner) {}
};

TEST_F(BoardGameOverSpinnerTest, ClosingTheBoardLetsTheMainMechanicCheckItsPopups) {
    OpenBoard();
    // A chest won meanwhile waits for the board to close.
    auto& chests = Get<Library>().Get<UnclaimedChestCache>()->Chests;
    chests = {ChestType::BRONZE};
    Seconds(1);
    // Still there after a second: nothing opens the chest while the board is up. This has to hold
    // first, or the empty list at the end would not show that closing the board was what opened
    // it.
    EXPECT_EQ(chests.size(), 1u);
    Send("CLOSE");
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(UiBlueprintType::BoardGame); }, 5));
    Seconds(1);
    EXPECT_TRUE(Get<Library>().Get<UnclaimedChestCache>()->Chests.empty()) << "the chest was not opened";
}

TEST_F(BoardGameWindowTest, WhatTheSectionsShowRestsWhileTheBoardFillsTheScreenOverThem) {
    SceneObject& content = Find("Sections/Content");
    EXPECT_FALSE(content.IsResting());
    OpenBoard();
    EXPECT_TRUE(Get<UiOrchestrator>().CoversTheSections());
    // Once a frame drawn shows the board hiding them: the rig's frames are not drawn.
    EXPECT_FALSE(content.IsResting());
    // Drawn by hand, as running frames here does not draw. The stage learns from it that the
    // screen is covered, and the content goes to rest in the next frame, not before. Resting
    // earlier would freeze what is still visible.
    TheEngine().Draw();
    EXPECT_TRUE(TheEngine().Get<Stage>().CoveredScreen());
    Frames(1);
    EXPECT_TRUE(content.IsResting());
    EXPECT_FALSE(Find("BoardGame").IsResting());
    Send("CLOSE");
    // From the frame in which the board begins to close, as what lies beneath begins to show.
    Frames(1);
    EXPECT_FALSE(content.IsResting());
}

TEST_F(BoardGameWindowTest, ClosedTheBoardOpensAgain) {
    // A window that never reported its close would leave the popup queue waiting for good.
    OpenBoard();
    Send("CLOSE");
    Seconds(1);
    ASSERT_FALSE(IsOpen(UiBlueprintType::BoardGame));
    EXPECT_TRUE(Get<PopupOrchestrator>().IsClear());
    Get<UiOrchestrator>().Open(UiBlueprintType::BoardScene);
    Get<UiOrchestrator>().Open(UiBlueprintType::BoardGame);
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::BoardGame));
    // Opened from the playroom the board covers the main screen, its header too, up to the dimmer.
    const int scene = Find("BoardScene").RequireComponent<Canvas>().SortingOrder();
    const int controls = Find("BoardGame/Content").RequireComponent<Canvas>().SortingOrder();
    // The order from below is header, scene, controls. The controls share the dimmer's order, so a
    // popup opened over the board still has a dimmer above the scene.
    EXPECT_GT(scene, SortingOrder::Header);
    EXPECT_LT(scene, controls);
    EXPECT_EQ(controls, SortingOrder::PopupBackground);
}

TEST_F(BoardGameWindowTest, ANewOccurrenceOfTheEventShowsTheBoardAfreshWhenItOpensAgain) {
    OpenBoard();
    Controller().RollDice(true);
    ASSERT_TRUE(RunUntil([this] { return Idle(); }, 20));
    const int landed = Cache().PlayerCurrentIndex;
    ASSERT_GT(landed, 0);
    // Makes sure that there is something to restore: the item must be gone now for its return
    // after the new event to mean anything.
    ASSERT_EQ(Service().GetBoardPieces()[landed]->ItemId, 0) << "the roll took the tile's item";
    Send("CLOSE");
    Seconds(1);

    const int64_t now = Device().Server().Now().ToUnixTimestamp();
    Device().Server().Handout("SpecialEvents") = Json::Array({Json::Object({{"Type", 55},
                                                                            {"Identifier", 5501},
                                                                            {"StartedAt", now - 60},
                                                                            {"ValidUntil", now + 28 * 24 * 3600},
                                                                            {"AdditionalData", Json::Object()}})});
    // The new hand-out reaches the game when it comes back from being away, and the cache then
    // carries the new identifier. The board is closed by then, so the next opening has to show the
    // reset.
    Away(400);
    ASSERT_EQ(Cache().Identifier, 5501);
    Get<UiOrchestrator>().Open(UiBlueprintType::BoardScene);
    Get<UiOrchestrator>().Open(UiBlueprintType::BoardGame);
    Seconds(1);
    // The token is home, and the item of the first roll waits on its tile again.
    const BoardPieces& tiles = Service().GetBoardPieces();
    // The token must stand on the home tile without walking there: a walk would start from the
    // place of the last event's roll.
    const PlayerTokenViewData& token = *Get<BoardSceneController>().State().GameBoardData->PlayerTokenViewData;
    EXPECT_FALSE(token.Animate);
    EXPECT_EQ(token.Start, tiles[0]->Data.Position);
    EXPECT_NE(tiles[landed]->ItemId, 0);
    LogWatch log;
    Controller().RollDice(true);
    ASSERT_TRUE(RunUntil([this] { return Idle(); }, 20));
    // The first roll of the table comes again and lands where it did before, and the total is 1
    // and not 2, so nothing of the last event is carried over. The log is watched from just before
    // this roll, to catch errors from tiles or views left over.
    EXPECT_EQ(Cache().PlayerCurrentIndex, landed);
    EXPECT_EQ(Cache().TotalRolls, 1);
    log.RejectOtherErrors();
}

TEST_F(BoardGameWindowTest, EveryShippedRollLandsOnATileThatHoldsItsItem) {
    OpenBoard();
    // Ends at the first level without a progress entry, so a board added to the table is checked
    // without a change here.
    for (int level = 1; Service().GetLevelProgressConfig(level); ++level) {
        // Service and scene are moved separately and have to agree: the service gives the level's
        // rolls and the scene loads its tiles. The wait below is for the load event of this very
        // level, so the tiles of the last board are not checked against the new rolls.
        Service().SetLocation(level);
        Get<BoardSceneController>().SetUpBoard(level);
        ASSERT_TRUE(RunUntil([&] {
            const auto loaded = Events("board-game-loaded");
            return !loaded.empty() && loaded.back()["MapLoaded"].TryInt() == level;
        })) << level;
        EXPECT_THAT(RollsThatLandOnNothing(Service(), level), testing::IsEmpty());
    }
}

TEST_F(BoardGameWindowTest, WhatCannotBeShownEndsTheRollOrTheLoadingAndIsReported) {
    OpenBoard();
    // An order that no panel item shows would never report the end of its animation.
    Service().SetCurrentBoardState(BoardGameState::MovingPiece);
    // The board waits in MovingPiece for an animation that no item will play. The roll has to end
    // anyway, and the event must carry the id that found no item.
    Get<SignalBus>().Fire(BoardGameProgressItemUpdatedSignal{99});
    Frames(2);
    EXPECT_TRUE(Idle());
    EXPECT_THAT(Events("board_panel_anim_failed"), ElementsAre(Json(99)));
    // A board that is missing leaves no loading cover up.
    Get<BoardSceneController>().SetUpBoard(99);
    // The cover goes up within the call, before the load can fail. Without this check a cover that
    // was never raised would pass the one three frames later.
    EXPECT_FALSE(Controller().State().BoardGameLoadingViewData->Disabled);
    Frames(3);
    EXPECT_TRUE(Controller().State().BoardGameLoadingViewData->Disabled);
}

TEST_F(BoardGameWindowTest, AChestShowsItsBubbleForAWhileCountsDownEachSecondAndGoesOncePast) {
    OpenBoard();
    // The tile's data is filled in by hand as for a chest that has just arrived, and the `Dirtied`
    // call further down makes the view redraw. Until then the changes do not show. The scene's
    // children are in the order of the pieces, so index 3 is the same tile in both.
    const std::shared_ptr<BoardPieceViewData> tile = Service().GetBoardPieces()[3];
    SceneObject& object = *Find("BoardScene/Tiles").Children()[3];
    tile->ItemId = 1;
    tile->ImageId = 1;
    tile->ItemType = BoardTileItemType::Chest;
    tile->ChestEndTime = ServerTime::Now().AddSeconds(4);
    tile->ChestInfoView = std::make_shared<BoardChestInfoViewData>();
    // One reward for each way of writing an amount: 25,000 coins become "25k", a single chest gets
    // no number and three chests get "3".
    tile->ChestInfoView->Rewards = {{.Currency = PlayerCurrency::Coins(25'000)},
                                    {.Currency = {CurrencyType::ChestBronze, 1}},
                                    {.Currency = {CurrencyType::ChestGold, 3}}};
    tile->ChestInfoView->BetValue = 2;
    tile->AnimationType = BoardPieceAnimation::Appear;
    tile->Dirtied.Invoke();
    Seconds(1);
    EXPECT_TRUE(object.FindDeep("ChestTimer")->IsActiveInHierarchy());
    EXPECT_FALSE(tile->ChestInfoView->Disabled);
    // The bubble: each reward in short, a chest's count only from two on, and the bet that multiplies the coins.
    std::vector<std::string> amounts;
    for (const SceneObject* entry : object.FindDeep("ChestInfo/Rewards")->Children())
        if (entry->IsActiveSelf())
            amounts.push_back(entry->Find("Amount")->GetComponent<Label>()->Text());
    EXPECT_THAT(amounts, ElementsAre("25k", "", "3"));
    EXPECT_EQ(object.FindDeep("ChestInfo/Multiplier")->GetComponent<Label>()->Text(), "COINS X2");
    // Three entries have two gaps between them, and the padding of the sides is added once.
    EXPECT_NEAR(object.FindDeep("ChestInfo/Background")->Size().X,
                3 * BoardChestInfoView::ItemWidth + 2 * BoardChestInfoView::Spacing + BoardChestInfoView::PaddingSides,
                1e-4f);
    EXPECT_TRUE(object.GetComponentInChildren<Animator>()->GetBool("timeChest"));
    const std::string shown = object.FindDeep("ChestTimer/Text")->GetComponent<Label>()->Text();
    EXPECT_THAT(shown, testing::MatchesRegex("00:00:0[0-4]"));
    Seconds(2);
    EXPECT_NE(object.FindDeep("ChestTimer/Text")->GetComponent<Label>()->Text(), shown) << "it turns each second";
    EXPECT_NE(tile->ChestEndTime, DateTime{}) << "not yet";
    // Six seconds have passed since the tile was set up, two more than the chest had. An empty end
    // time is what marks the tile as having no chest running.
    Seconds(3);
    EXPECT_EQ(tile->ChestEndTime, DateTime{}) << "its time is past";
    EXPECT_EQ(tile->ItemId, 0) << "it disappeared";
    Seconds(2);
    // Eight seconds in all by now. Either the info is gone with the chest or it is still there and
    // switched off; both count as closed.
    EXPECT_FALSE(tile->ChestInfoView && !tile->ChestInfoView->Disabled) << "the bubble closes after seven seconds";
}

TEST_F(BoardGameWindowTest, ATileShowsWhatPassingGaveAndACollectedPackItsAmount) {
    OpenBoard();
    const BoardPieces& tiles = Service().GetBoardPieces();
    SceneObject& passed = *Find("BoardScene/Tiles").Children()[2];
    // A reward of 0 still writes its text, but the animation must not play, so the state is
    // compared with whether there was anything to show.
    for (const auto& [reward, text] : {std::pair{1500, "+1,500"}, std::pair{0, "+0"}}) {
        tiles[2]->PassingReward = reward;
        tiles[2]->UpdateState.Invoke();
        Frames(2);
        EXPECT_TRUE(passed.FindDeep("Passing")->IsActiveInHierarchy());
        EXPECT_EQ(passed.FindDeep("Passing/Text")->GetComponent<Label>()->Text(), text);
        EXPECT_EQ(passed.FindDeep("Passing")->GetComponent<Animator>()->CurrentState().Name == "show", reward > 0);
        Seconds(1.5f);
    }
    // A pack of coins lends the board's one text to its tile for the amount; a mystery box shows none.
    for (const bool mystery : {false, true}) {
        // Each case has a tile of its own, so the mystery box does not start with the animator or
        // the amount that the plain pack left behind.
        const std::shared_ptr<BoardPieceViewData> tile = tiles[mystery ? 6 : 5];
        tile->ItemId = 1;
        tile->ImageId = 1;
        tile->ItemType = BoardTileItemType::ItemPack;
        tile->IsMystery = mystery;
        tile->Amount = 2500;
        tile->Dirtied.Invoke();
        Frames(2);
        SceneObject& object = *Find("BoardScene/Tiles").Children()[mystery ? 6 : 5];
        EXPECT_EQ(object.FindDeep("Content/Amount")->IsActiveInHierarchy(), !mystery);
        EXPECT_EQ(object.GetComponentInChildren<Animator>()->GetBool("mysteryBox"), mystery);
        EXPECT_EQ(object.GetComponentInChildren<Animator>()->GetBool("itemPack"), !mystery);
        tile->AnimationType = BoardPieceAnimation::Collect;
        tile->Dirtied.Invoke();
        Frames(2);
        // The board's text is looked for below this tile's own Collect node, so finding it shows
        // that it was moved here. For the mystery box there must be none, and the checks of its
        // wording are then skipped.
        const SceneObject* text = object.FindDeep("Collect/Text/TileRewardText");
        EXPECT_EQ(text != nullptr, !mystery);
        if (text)
            EXPECT_EQ(text->GetComponent<Label>()->Text(), "+2.5k");
        Seconds(2);
        // Once the pack has gone its amount stays gone, also when the next item comes to the tile.
        if (text) {
            EXPECT_FALSE(text->IsActiveInHierarchy());
            // The tile is used again for a new item while the lent text may still hang below it.
            // The old amount must not light up with the new item.
            tile->AnimationType = BoardPieceAnimation::Appear;
            tile->Dirtied.Invoke();
            Seconds(1);
            EXPECT_FALSE(text->IsActiveInHierarchy());
        }
    }
}

/// Whether the board's atlas has the picture of an item.
Async<> FindPicture(BoardItem item, std::shared_ptr<std::optional<bool>> found) {
    // The result goes into a shared optional, empty while the picture loads, so the caller can run
    // frames until it has a value. An item without a name counts as not found, without a load
    // being tried. The arguments are taken by value, as the coroutine goes on after the call that
    // made them.
    const auto name = BoardItemTranslator::Instance().Translate(item);
    *found = name && co_await CataloguedSpriteAtlasRefHolder::LoadSprite({BoardItemBundle, name->Value()}) != nullptr;
}

TEST_F(BoardGameWindowTest, EveryChestAndCardThatTheTablesGiveHasItsPicture) {
    using enum BoardTileItemType;
    // A set, because the tables name the same item on many rolls and each picture needs loading
    // just once.
    std::set<std::pair<BoardTileItemType, int>> items;
    // The four chest levels, and those of the chests that an injected chest event brings.
    for (const int level : {1, 2, 3, 4})
        items.insert({Chest, level});
    Json addOn;
    ASSERT_TRUE(DebugEventAddOnData::GetAddOnJson(static_cast<int>(TlEventType::BoardGameChestEvent), addOn));
    // These chests are looked up by their ImageId, since that is the number that picks the
    // picture, and it need not be the chest's place in the list.
    for (const auto& chest : BoardGameChestEventAddOnData::Deserialize(addOn).Chests)
        items.insert({Chest, chest.ImageId});
    // Only cards, collectibles and gifts are taken from the rolls; the chests were added above by
    // their levels. The cards of the card table are added after this too, so that one which no
    // roll uses is still checked.
    for (const auto& roll : Get<Library>().GetAll<BoardGameSpinData>())
        if (roll->ItemType == Card || roll->ItemType == Collectible || roll->ItemType == Gift)
            items.insert({roll->ItemType, roll->ItemId});
    for (const auto& card : Get<Library>().GetAll<BoardGameCardData>())
        items.insert({Card, card->ID});
    for (const auto& [type, id] : items) {
        auto found = std::make_shared<std::optional<bool>>();
        Async<> finding = FindPicture({id, type}, found);
        ASSERT_TRUE(RunUntil([&] { return found->has_value(); }, 5));
        EXPECT_TRUE(**found) << ToString(type) << " " << id;
    }
}

TEST_F(BoardGameWindowTest, EachChestBubbleClosesOnItsOwnTime) {
    OpenBoard();
    const BoardPieces& tiles = Service().GetBoardPieces();
    for (const int tile : {3, 9}) {
        // Far in the future, so the chests do not run out while their bubbles open and close. The
        // bubbles' own time is all that is tested.
        tiles[tile]->ChestEndTime = DateTime::FromUnixTimestamp(4'000'000'000);
        tiles[tile]->ChestInfoView = std::make_shared<BoardChestInfoViewData>();
    }
    auto& listener = Find<BoardSceneClickListener>("BoardScene/Picture");
    listener.ClickedAt(tiles[3]->Data.Position);
    // The second bubble opens two seconds after the first. At four seconds the first has had its
    // time and the second has had only two; at six the second closes as well. With one timer for
    // both, the second tap would have kept the first open or closed the second too soon.
    Seconds(2);
    listener.ClickedAt(tiles[9]->Data.Position + Vec3{0.3f, 0.6f, 0});
    EXPECT_FALSE(tiles[9]->ChestInfoView->Disabled);
    Seconds(2);
    EXPECT_TRUE(tiles[3]->ChestInfoView->Disabled);
    EXPECT_FALSE(tiles[9]->ChestInfoView->Disabled);
    Seconds(2);
    EXPECT_TRUE(tiles[9]->ChestInfoView->Disabled);
    // A second tap closes an open bubble at once.
    listener.ClickedAt(tiles[3]->Data.Position);
    listener.ClickedAt(tiles[3]->Data.Position);
    EXPECT_TRUE(tiles[3]->ChestInfoView->Disabled);
    // A tap reaches a tile up to one unit to either side, a quarter below it and 1.9 above, where its bubble rises.
    struct Reach {
        Vec3 Offset;
        bool Opens;
    };
    // The limits themselves are outside: 0.99 to the side opens and 1.0 does not, and the same
    // goes for -0.24 and -0.25 below, 1.89 and 1.9 above.
    for (const Reach& tap : {Reach{{0.99f, 0, 0}, true}, Reach{{1.0f, 0, 0}, false}, Reach{{-0.99f, 0, 0}, true},
                             Reach{{-1.0f, 0, 0}, false}, Reach{{0, -0.24f, 0}, true}, Reach{{0, -0.25f, 0}, false},
                             Reach{{0, 1.89f, 0}, true}, Reach{{0, 1.9f, 0}, false}}) {
        listener.ClickedAt(tiles[3]->Data.Position + tap.Offset);
        EXPECT_EQ(!tiles[3]->ChestInfoView->Disabled, tap.Opens) << tap.Offset.X << " " << tap.Offset.Y;
        // A tap on an open bubble closes it, so each one that opened is closed again. Otherwise
        // the next tap would close it and report the opposite.
        if (!tiles[3]->ChestInfoView->Disabled)
            listener.ClickedAt(tiles[3]->Data.Position);
    }
    // Closing one bubble by hand leaves the other's timer running.
    listener.ClickedAt(tiles[3]->Data.Position);
    // Both are open now, and the next tap closes only the first. Were its timer shared with the
    // second, that one would stay open past its four seconds.
    listener.ClickedAt(tiles[9]->Data.Position);
    listener.ClickedAt(tiles[3]->Data.Position);
    Seconds(4);
    EXPECT_TRUE(tiles[9]->ChestInfoView->Disabled);
}

} // namespace

namespace {

using BoardProgressViewTest = GameTest;

TEST_F(BoardProgressViewTest, TheBarRunsFromATenthToNineTenthsAndABoardWithoutOrdersShowsItEmpty) {
    Build(R"(<Object id="Bar" view="BoardProgressView">
               <Object id="Track"><Image id="Fill"/><Label id="Value"/></Object>
             </Object>)");
    auto& bar = Find<BoardProgressView>("Bar");
    const struct {
        int Current, Max;
        float Fill;
        std::string Text;
    } cases[] = {{0, 4, .1f, "0/4"}, {4, 4, .9f, "4/4"}, {2, 4, .5f, "2/4"}, {0, 0, .1f, "0/0"}, {3, 0, .1f, "3/0"}};
    // The fill is 0.1 plus 0.8 of the share reached: 2 of 4 gives 0.1 + 0.4 = 0.5. With a maximum
    // of 0 there is no share to divide out, so the bar stays at 0.1 whatever the current value,
    // while the text still shows both numbers as given.
    for (const auto& row : cases) {
        bar.SetState({.Current = row.Current, .Max = row.Max});
        Frames(1);
        EXPECT_FLOAT_EQ(Find<Image>("Bar/Fill").FillAmount(), row.Fill) << row.Text;
        EXPECT_EQ(Find<Label>("Bar/Value").Text(), row.Text);
    }
}

TEST_F(BoardProgressViewTest, AnOrderShowsItsPictureOnceInAndTheLoadingPropWhileItHasNone) {
    Build(R"(<Object id="Order" view="BoardProgressItemView">
               <Add type="Animator"><State name="Idle" trigger="Idle"/></Add>
               <Object id="Loading"/><Image id="Icon" active="false"/><Image id="AddIcon" active="false"/>
               <Label id="Amount"/>
             </Object>)");
    auto& order = Find<BoardProgressItemView>("Order");
    const auto shown = [this](std::string_view path) { return Find(path).IsActiveInHierarchy(); };
    order.SetState({.Id = 1, .CollectibleId = 3, .Amount = 2, .RequiredAmount = 5});
    // The picture loads over some frames, so the test waits for it to show and only then expects
    // the loading prop to be gone.
    ASSERT_TRUE(RunUntil([&] { return shown("Order/Icon"); }));
    EXPECT_TRUE(shown("Order/AddIcon"));
    EXPECT_FALSE(shown("Order/Loading"));
    EXPECT_EQ(Find<Image>("Order/AddIcon").GetSprite(), Find<Image>("Order/Icon").GetSprite());
    EXPECT_EQ(Find<Label>("Order/Amount").Text(), "2/5");
    order.UpdateOrderAmount();
    EXPECT_EQ(Find<Label>("Order/Amount").Text(), "3/5") << "the one being collected counts";

    // An order without a collectible gives its picture back; one whose picture cannot be had keeps the prop.
    int amount = 0;
    // The amount goes up in each pass, so the state set differs from the last one even where the
    // collectible is 0 twice in a row. The first 0 has to drop the picture loaded above, the
    // second finds none to drop, and 404 asks for one that does not exist.
    for (const int collectible : {0, 0, 404}) {
        order.SetState({.Id = 1, .CollectibleId = collectible, .Amount = amount++, .RequiredAmount = 5});
        // There is no event to wait for when nothing loads, so a fixed half second gives a late
        // picture time to turn up wrongly.
        Seconds(0.5f);
        EXPECT_FALSE(shown("Order/Icon")) << collectible;
        EXPECT_FALSE(shown("Order/AddIcon")) << collectible;
        EXPECT_TRUE(shown("Order/Loading")) << collectible;
        EXPECT_EQ(Find<Image>("Order/Icon").GetSprite(), nullptr) << collectible;
    }
    // After a failed load the view must still take a good one: the picture comes back and the prop
    // goes.
    order.SetState({.Id = 1, .CollectibleId = 3, .Amount = 1, .RequiredAmount = 5});
    EXPECT_TRUE(RunUntil([&] { return shown("Order/Icon") && !shown("Order/Loading"); })) << "back to the first";
}

} // namespace
