/*
 * Runs the game with the board game as its main section against a test server, and checks the
 * board's rolls, popups, layering and section changes. The tests share a fixture that starts the
 * game, slides between sections and closes popups. A test that rolls first goes to the board's
 * section and clears the popups, then calls RollDice on the controller. The service's board state
 * leaves None for the length of the roll, through RollingDice and MovingPiece, and comes back to
 * None at its end. The scene and the popups need frames to catch up, so the tests wait on a
 * condition or let time pass before they read the cache, the scene or the draw order.
 */
#include "core/extensions/NumberExtensions.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/currency/CurrencyType.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/BoardGameEventCache.h"
#include "data/records/UserData.h"
#include "engine/base/Math.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/input/InputRouter.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/space/Space.h"
#include "engine/space/SpaceView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "events/core/EventSwitch.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameRecords.h"
#include "game/boardgame/popups/BoardGamePopups.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/boardgame/window/BoardGameWindowViewData.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/players/UserFrameView.h"
#include "shell/popups/PopupOrchestrator.h"
#include "tests/game/playroom/boardgame/RollLandings.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/SortingOrder.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

namespace {

/// The "board_game" group, where the board game is the main section, with its event running.
class BoardSectionTest : public UnstartedGameTest {
protected:
    // The base class leaves the game unstarted, so the overrides, the group and the event handout
    // can all be in place before Start() runs as the last step. Anything set after Start() would
    // come too late for the first load.
    BoardSectionTest() {
        Options.Overrides = [](Container& project) {
            project.BindInstance(std::make_shared<EventSwitch>(true));
            project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::BoardGame));
        };
        Device().Server().SetGroups({"board_game"});
        // The event's times hang on the server's clock, not the machine's: it began 3600 seconds
        // ago and has 604800 seconds, seven days, left. It is therefore running at whatever time
        // the test server reports.
        const int64_t now = Device().Server().Now().ToUnixTimestamp();
        Device().Server().Handout("SpecialEvents") = Json::Array({Json::Object({{"Type", 55},
                                                                                {"Identifier", 5500},
                                                                                {"StartedAt", now - 3600},
                                                                                {"ValidUntil", now + 7 * 24 * 3600},
                                                                                {"AdditionalData", Json::Object()}})});
        Start();
    }

    // Waits for the slide to end and returns false if it doesn't, so callers wrap it in
    // ASSERT_TRUE. The target index alone would not show that the section has come to rest, so the
    // position must match too, within 0.0001 because it is a float.
    bool GoTo(int section) {
        Get<UiOrchestrator>().GoToSection(section);
        const SectionsState& state = Get<SectionsState>();
        return RunUntil([&] { return state.PositionIndex == section && std::abs(state.Position - section) < 0.0001f; });
    }

    // Presses Escape until the popup queue is clear, at most ten times, with a second after each
    // press for the popup to go and the next to come. With a clear queue it presses nothing, so it
    // can be called at any point. ASSERT_TRUE needs a void function, and on failure it leaves this
    // helper, not the calling test.
    void ClosePopups() {
        for (int attempt = 0; attempt < 10 && !Get<PopupOrchestrator>().IsClear(); ++attempt) {
            PressKey(Key::Escape);
            Seconds(1);
        }
        ASSERT_TRUE(Get<PopupOrchestrator>().IsClear());
    }

    bool BoardShows() { return Find("BoardScene/Content").IsActiveInHierarchy(); }
};

TEST_F(BoardSectionTest, TheBoardShowsInItsOwnSectionAndOverNoOther) {
    // Section 2 is entered from both sides, from 1 and from 4. The path must end in section 1,
    // because the building check and the slide below both start there.
    for (const int section : {1, 2, 3, 4, 2, 0, 1}) {
        ASSERT_TRUE(GoTo(section)) << section;
        EXPECT_EQ(BoardShows(), section == SectionIndex::MainMechanic) << "in section " << section;
    }

    // At the building, once the welcome popups are closed, its play button takes a tap.
    ClosePopups();
    const Sight sight(*this);
    const std::vector<SceneObject*> buttons = sight.VisibleMatches({"PlayLevel"});
    // Stops the test here if no play button is visible, since the next line reads the first
    // element.
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(sight.WhyUntappable(*buttons.front()), "");

    // On the way to the board it comes in as soon as a little of its section is on screen, before the slide ends.
    Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
    const SectionsState& state = Get<SectionsState>();
    // The position climbs from 1, where the loop ended, so past 1.2 about a fifth of the slide's
    // first section step is done.
    ASSERT_TRUE(RunUntil([&] { return state.Position > 1.2f; }));
    // Gives the scene one frame to react to the position just reached.
    Frames(1);
    // Proves that the slide is still under way. Without it, a board that appears only on arrival
    // could pass the next check.
    EXPECT_LT(state.Position, 1.9f);
    EXPECT_TRUE(BoardShows()) << "at " << state.Position;
}

TEST_F(BoardSectionTest, TheBoardsOrdersLieBelowTheHeaderAndTheBuildingHasOneMenu) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    Seconds(1);
    // The strip has to be active before its rectangle means anything: a hidden header would make
    // the overlap checks below pass for nothing.
    ASSERT_TRUE(Find("Header/Strip").IsActiveInHierarchy());
    const Rect header = Find("Header/Strip").WorldRect();
    for (const char* part : {"BoardGame/Orders", "BoardGame/Close"})
        EXPECT_FALSE(Find(part).WorldRect().Overlaps(header)) << part;

    // The board's close button leads to the building, whose menu is the header's alone.
    ClosePopups();
    Tap("BoardGame/Close");
    // This wait looks at the index alone, so the second that follows lets the slide settle before
    // the menus are read.
    ASSERT_TRUE(RunUntil([&] { return Get<SectionsState>().PositionIndex == SectionIndex::AltBuilding; }, 5));
    Seconds(1);
    EXPECT_TRUE(Find("Header/Menu").IsActiveInHierarchy());
    EXPECT_FALSE(Find("AltBuilding/MenuHolder").IsActiveInHierarchy()) << "a second menu button";
}

TEST_F(BoardSectionTest, TheSidePanelsBadgesLeaveTheBoardsCloseButtonClear) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    Seconds(1);
    const Rect close = Find("BoardGame/Close").WorldRect();
    // Counts the badges that were really compared. If the panel were empty or all its badges
    // hidden, the loop would check nothing, and the count at the end turns that into a failure.
    int badges = 0;
    for (const SceneObject* badge : Find("PanelRightTop").Children()) {
        if (!badge->IsActiveInHierarchy())
            continue;
        ++badges;
        EXPECT_FALSE(badge->WorldRect().Overlaps(close)) << badge->Name();
    }
    EXPECT_GT(badges, 0);
}

TEST_F(BoardSectionTest, EveryShippedRollOfTheGroupsBoardsLandsOnATileThatHoldsItsItem) {
    // The last board starts its rolls over once they are used up, so its token must be home again by then.
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    BoardGameEventService& service = Get<BoardGameEventService>();
    // Boards are numbered from 1, and the loop ends at the first level without a config, so a
    // board added to the group is covered without a change here.
    for (int level = 1; service.GetLevelProgressConfig(level); ++level) {
        // The service and the scene are switched separately and must agree on the level, as the
        // landings are worked out from the service while the scene lays out its board.
        service.SetLocation(level);
        Get<BoardSceneController>().SetUpBoard(level);
        ASSERT_TRUE(RunUntil([&] {
            // The scene reports its load through an event. Only the newest one counts, so a board
            // loaded earlier in the loop can't end the wait for this one.
            const auto loaded = Events("board-game-loaded");
            return !loaded.empty() && loaded.back()["MapLoaded"].TryInt() == level;
        })) << level;
        // The helper returns the offending rolls, so a failure prints them. As an EXPECT it also
        // lets the remaining boards be checked.
        EXPECT_THAT(RollsThatLandOnNothing(service, level), testing::IsEmpty());
    }
}

TEST_F(BoardSectionTest, AWindowThatClosesWhileTheDiceRollLeavesTheRollToEndByItself) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    ClosePopups();
    BoardGameEventService& service = Get<BoardGameEventService>();
    BoardGameController& controller = Get<BoardGameController>();
    // A reference, not a copy: the values read after the roll are the live ones.
    const BoardGameEventCache& cache = *service.Cache();
    // The roll at the end is compared with the first in the board's list, which holds only if none
    // has been used yet.
    ASSERT_EQ(cache.RollIndex, 0);
    controller.RollDice(true);
    ASSERT_EQ(service.CurrentBoardState(), BoardGameState::RollingDice);
    // What another feature's window asks of the main mechanic as it closes; and a second press on the button.
    Get<MainMechanicService>().CheckPopupsAndTryAutoSpin();
    EXPECT_EQ(service.CurrentBoardState(), BoardGameState::RollingDice);
    // This press must be ignored while the dice roll. If it started a roll of its own, the index
    // and the total below would reach 2.
    controller.RollDice(true);
    ASSERT_TRUE(RunUntil([&] { return service.CurrentBoardState() == BoardGameState::None; }, 20));
    EXPECT_EQ(cache.RollIndex, 1);
    EXPECT_EQ(cache.TotalRolls, 1);
    // The tile index equals the rolled number only because the token sets out from tile 0: a roll
    // of 5, for example, ends on tile 5.
    EXPECT_EQ(cache.PlayerCurrentIndex, service.GetSpecificBoardRollData(1).front().Roll);
}

TEST_F(BoardSectionTest, TheHeaderShowsWhatARollPaidAlsoAfterLeavingAndComingBack) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    ClosePopups();
    BoardGameEventService& service = Get<BoardGameEventService>();
    const int64_t before = Balance(CurrencyType::Coins);
    Get<BoardGameController>().RollDice(true);
    ASSERT_TRUE(RunUntil([&] { return service.CurrentBoardState() == BoardGameState::None; }, 20));
    ClosePopups();
    // A roll without coins would leave the header's text right by accident, so the test stops here
    // if nothing was paid.
    ASSERT_GT(Balance(CurrencyType::Coins), before) << "the roll paid no coins";
    const Label& shown = Find<Label>("Header/Coins/Value");
    // Reads the label and the balance anew at each call, so the waits below pass as soon as the
    // header has caught up, even if the balance changes in between.
    const auto shows = [&] { return shown.Text() == NumberExtensions::PrettyString(Balance(CurrencyType::Coins)); };
    EXPECT_TRUE(RunUntil(shows, 5)) << shown.Text();
    for (const int section : {SectionIndex::AltBuilding, SectionIndex::MainMechanic}) {
        ASSERT_TRUE(GoTo(section));
        EXPECT_TRUE(RunUntil(shows, 5)) << "in section " << section << ": " << shown.Text();
    }
}

/// A player who rolls and goes to the building before the dice have stopped: out of sight the roll waits for the
/// board, the building's play button takes the next tap, and back at the board the roll ends.
TEST_F(BoardSectionTest, ARollLeftBehindHoldsBackNoOtherSectionAndEndsOnTheWayBack) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    ClosePopups();
    BoardGameEventService& service = Get<BoardGameEventService>();
    const InteractionMutex& mutex = Get<InteractionMutex>();
    Get<BoardGameController>().RollDice(true);
    // The lock is taken within RollDice itself, before any frame has run.
    EXPECT_TRUE(mutex.IsLocked());
    Frames(2);
    ASSERT_TRUE(GoTo(SectionIndex::AltBuilding));
    ASSERT_FALSE(BoardShows());
    // Long enough for a roll that went on out of sight to show itself; the state must still not be
    // None afterwards.
    Seconds(3);
    ASSERT_NE(service.CurrentBoardState(), BoardGameState::None) << "the roll ended out of sight";
    // The mutex is shared with the other sections, so a lock kept by the waiting roll would block
    // their buttons too.
    EXPECT_FALSE(mutex.IsLocked());

    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    EXPECT_TRUE(mutex.IsLocked()) << "the board's own buttons wait for the roll again";
    ASSERT_TRUE(RunUntil([&] { return service.CurrentBoardState() == BoardGameState::None; }, 10));
    EXPECT_FALSE(mutex.IsLocked());
    // Leaving and returning must resume the same roll: a restart on the way back would count it
    // twice.
    EXPECT_EQ(service.Cache()->TotalRolls, 1);
}

/// The large prize's popup ends the roll however it goes: by its button, or closed by the popup queue as a tap on
/// the dimmer beside it closes it.
TEST_F(BoardSectionTest, TheLargePrizesPopupEndsTheRollHoweverItCloses) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    ClosePopups();
    BoardGameEventService& service = Get<BoardGameEventService>();
    BoardGameController& controller = Get<BoardGameController>();
    BoardLargePrizeController& prize = Get<BoardLargePrizeController>();
    const BoardPieces& tiles = service.GetBoardPieces();
    // A tile counts as holding its prize while its item id is above zero; an emptied tile has id
    // 0.
    const auto found = std::ranges::find_if(
        tiles, [](const auto& tile) { return tile->ItemType == BoardTileItemType::LargePrize && tile->ItemId > 0; });
    ASSERT_NE(found, tiles.end()) << "the board holds no large prize";
    const int count = static_cast<int>(tiles.size());
    const int prizeTile = static_cast<int>(found - tiles.begin());

    // Each entry pairs a name for the failure trace with a way to close the popup. The button is
    // pressed by sending its click to the window's dispatcher, which leaves out the input routing.
    const std::pair<std::string_view, std::function<void()>> closings[] = {
        {"its button",
         [&] {
             Find("BoardLargePrize").GetComponent<AWiredWindow>()->EventDispatcher().Dispatch({{}, "Click", "CLOSE"});
         }},
        {"the queue", [&] { Get<PopupOrchestrator>().CloseCurrent(false); }},
    };
    for (const auto& [how, close] : closings) {
        SCOPED_TRACE(how);
        // Puts the token two tiles before the prize, wrapping round the start. With 40 tiles and
        // the prize on tile 1, (1 - 2 + 40) % 40 gives 39, and two steps from there lead over 0 to
        // 1. Without adding the count, the remainder would be negative in C++.
        service.Cache()->PlayerCurrentIndex = (prizeTile - 2 + count) % count;
        // Fixes the next roll at 2, the distance just set up.
        service.FakeRoll = 2;
        const int rolled = service.Cache()->TotalRolls;
        controller.RollDice(true);
        ASSERT_TRUE(RunUntil([&] { return prize.IsOpen(); }, 20));
        // With the popup open the token's move still counts as unfinished, so it is the closing
        // that has to bring the state back to None.
        ASSERT_EQ(service.CurrentBoardState(), BoardGameState::MovingPiece);
        close();
        ASSERT_TRUE(
            RunUntil([&] { return service.CurrentBoardState() == BoardGameState::None && !prize.IsOpen(); }, 5));
        EXPECT_EQ(service.Cache()->TotalRolls, rolled + 1);
        EXPECT_EQ(service.Cache()->PlayerCurrentIndex, prizeTile);
        // Clears whatever the prize brought up after it, so the next pass starts from a free
        // board.
        ClosePopups();
    }
    // And the board rolls again.
    controller.RollDice(true);
    EXPECT_EQ(service.CurrentBoardState(), BoardGameState::RollingDice);
}

TEST_F(BoardSectionTest, AnOlderCopyOfTheProgressFromTheServerLaysTheBoardOutAgain) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    ClosePopups();
    BoardGameEventService& service = Get<BoardGameEventService>();
    ProfileData& profile = *Get<ProfileDataService>().GetProfileData();
    // Copies the progress by value before the roll. A copy of the pointer would follow the roll
    // and leave no older state to put back.
    const BoardGameEventCache before = *profile.BoardGameEventData;
    const int landing = service.GetSpecificBoardRollData(1).front().Roll;
    // The tile must hold an item beforehand, or finding it empty after the landing would prove
    // nothing.
    ASSERT_GT(service.GetBoardPieces()[landing]->ItemId, 0);
    Get<BoardGameController>().RollDice(true);
    ASSERT_TRUE(RunUntil([&] { return service.CurrentBoardState() == BoardGameState::None; }, 20));
    ASSERT_EQ(service.GetBoardPieces()[landing]->ItemId, 0) << "the landing did not empty its tile";

    // A full answer puts the server's copy from before the roll in place: the same roll comes again.
    profile.BoardGameEventData = std::make_shared<BoardGameEventCache>(before);
    // Fired after the swap, so that whatever reacts to it finds the older copy in the profile. The
    // tile is checked without a frame in between, which means the board's pieces must be rebuilt
    // before Fire returns.
    Get<SignalBus>().Fire(InitializeFullSignal{});
    EXPECT_GT(service.GetBoardPieces()[landing]->ItemId, 0);
    Get<BoardGameController>().RollDice(true);
    ASSERT_TRUE(RunUntil([&] { return service.CurrentBoardState() == BoardGameState::None; }, 20));
    // Asks the service for its cache again, because the profile now holds a different object from
    // the one the first roll changed.
    EXPECT_EQ(service.Cache()->PlayerCurrentIndex, landing);
    // One and not two, since the restored copy dates from before the first roll.
    EXPECT_EQ(service.Cache()->TotalRolls, 1);
}

/// A save whose board lies past the group's last, as a cheat could leave it, plays on the last board after a start.
TEST_F(BoardSectionTest, ASavedBoardPastTheLastIsReadAsTheLast) {
    // Levels count from 1, so the number of boards is also the last level. With three boards, the
    // save is set to 5 and must be read as 3 after the restart.
    const int last = static_cast<int>(Get<BoardGameEventService>().GetAllLevelProgressData().size());
    ASSERT_GT(last, 0);
    Get<ProfileDataService>().GetProfileData()->BoardGameEventData->Level = last + 2;
    Restart();
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    ClosePopups();
    // Fetched only now, after the restart, so that it belongs to the running game.
    BoardGameEventService& service = Get<BoardGameEventService>();
    EXPECT_EQ(service.Cache()->Level, last);
    EXPECT_GT(service.GetLevelMaxOrderCount(), 0);
    Get<BoardGameController>().RollDice(true);
    EXPECT_EQ(service.CurrentBoardState(), BoardGameState::RollingDice);
    ASSERT_TRUE(RunUntil([&] { return service.CurrentBoardState() == BoardGameState::None; }, 20));
    EXPECT_EQ(service.Cache()->TotalRolls, 1);
}

/// The card that a card tile pays stands over the side panel's badges, which would cut into its story.
TEST_F(BoardSectionTest, ACardsRewardDrawsOverTheSideBadges) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    ClosePopups();
    BoardGameEventService& service = Get<BoardGameEventService>();
    // Kept in a local because the iterator found below points into it and is used for the roll's
    // id.
    const auto rolls = service.GetSpecificBoardRollData(service.Cache()->Level);
    const auto card = std::ranges::find(rolls, BoardTileItemType::Card, &BoardGameSpinData::ItemType);
    ASSERT_NE(card, rolls.end());
    // Moves the roll counters to the first roll that pays a card, so the next RollDice plays it
    // and the rolls before it are skipped.
    service.SetTotalRolls(card->Info.RollId, card->Info.RollId);
    Seconds(1);
    Get<BoardGameController>().RollDice(true);
    // Waits for Reward rather than None: the card is on screen during that state.
    ASSERT_TRUE(RunUntil([&] { return service.CurrentBoardState() == BoardGameState::Reward; }, 20));
    Seconds(1);
    // The list is in drawing order, so a graphic further back in it covers those before it. The
    // search for a badge therefore starts at the story: badges ahead of it lie beneath the card
    // and do no harm.
    const std::vector<Graphic*> drawn = Get<Stage>().VisibleGraphics();
    const auto story = std::ranges::find_if(
        drawn, [&](const Graphic* graphic) { return &graphic->Object() == &Find("BoardGame/Card/Story"); });
    ASSERT_NE(story, drawn.end());
    const SceneObject& badges = Find("SidePanel");
    const auto badge =
        std::find_if(story, drawn.end(), [&](const Graphic* graphic) { return graphic->Object().IsInside(badges); });
    // The message reads through the iterator only when the check fails, and then it points at a
    // real badge, not at the end.
    EXPECT_TRUE(badge == drawn.end()) << (*badge)->Object().Path() << " draws over the card";
}

TEST_F(BoardSectionTest, TheRaidVictimShowsInTheFrameOfAPlayer) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    Seconds(1);
    const BoardGameVictimViewData& victim = *Get<BoardGameController>().State().VictimData;
    EXPECT_FALSE(victim.Disabled);
    // Both pointers are asserted in turn because the id comparison reads through them.
    ASSERT_TRUE(victim.UserFrameData);
    ASSERT_TRUE(victim.UserFrameData->User);
    EXPECT_EQ(victim.UserFrameData->User->UserId(), victim.UserId);
    EXPECT_FALSE(victim.Name.empty());

    // A tap on the victim tells the window whom it was.
    std::vector<std::string> tapped;
    // Collects the id from each click, so the final check sees a missing tap, a doubled one and a
    // wrong victim alike.
    EventDispatcherExtensions::Subscribe<std::shared_ptr<BoardGameVictimViewData>>(
        Get<BoardGameController>().GetWindow()->EventDispatcher(), this, {"VICTIM_CLICKED", UIEventType::Click},
        [&](const std::shared_ptr<BoardGameVictimViewData>& data) { tapped.push_back(data->UserId); });
    // An open popup would take the tap meant for the victim.
    ClosePopups();
    // The board lies with the section, its controls with the side panel's badges, under the header.
    const int scene = Find("BoardScene").RequireComponent<Canvas>().SortingOrder();
    const int controls = Find("BoardGame/Content").RequireComponent<Canvas>().SortingOrder();
    // The sorting orders must rise from the scene to the controls to the header. The controls
    // share the badges' order, hence the exact comparison there.
    EXPECT_LT(scene, controls);
    EXPECT_EQ(controls, SortingOrder::Badges);
    EXPECT_LT(controls, SortingOrder::Header);
    SceneObject& view = Find("BoardGame/Content/Victim");
    EXPECT_EQ(Sight(*this).WhyUntappable(view), "");
    Tap("BoardGame/Content/Victim");
    Frames(2);
    EXPECT_THAT(tapped, testing::ElementsAre(victim.UserId));
}

TEST_F(BoardSectionTest, OnTheTopRowTheTokenDrawsOverTheRaidVictimWhichStillTakesItsTaps) {
    ASSERT_TRUE(GoTo(SectionIndex::MainMechanic));
    Seconds(1);
    ClosePopups();
    BoardGameEventService& service = Get<BoardGameEventService>();
    const SpaceView& picture = Find<SpaceView>("BoardScene/Picture");
    SceneObject& figure = Find("BoardScene/Token/Figure").ChildAt(0);
    SceneObject& victim = Find("BoardGame/Content/Victim");
    // The token's head, standing on the tile of the top row that lies under the victim.
    const auto head = [&] {
        // Takes a point 0.3 above the figure's origin in its own space, through its matrix into
        // the board's space and from there onto the canvas. Where the picture gives no canvas
        // point, it falls back to the origin.
        return picture.CanvasPointOf(Space::Of(figure)->MatrixOf(figure).Point({0, 0.3f, 0})).value_or(Vec2{});
    };
    const int count = static_cast<int>(service.GetBoardPieces().size());
    int under = -1;
    // Tries the tiles in order by writing the token's index and refreshing the board, without a
    // roll. The two frames let the figure move before its head is measured. The loop stops at the
    // first match, so the token stays on that tile for the checks that follow.
    for (int tile = 0; tile < count && under < 0; ++tile) {
        service.Cache()->PlayerCurrentIndex = tile;
        Get<BoardSceneController>().RefreshBoard();
        Frames(2);
        if (victim.ContainsPoint(head()))
            under = tile;
    }
    ASSERT_GE(under, 0) << "no tile puts the token under the victim";

    const std::vector<Graphic*> drawn = Get<Stage>().VisibleGraphics();
    // The token is part of the board's picture, so the picture's place in the drawing order is the
    // token's too. Any part of the victim found after it would cover the token.
    const auto board =
        std::ranges::find_if(drawn, [&](const Graphic* graphic) { return &graphic->Object() == &picture.Object(); });
    ASSERT_NE(board, drawn.end());
    const auto over =
        std::find_if(board, drawn.end(), [&](const Graphic* graphic) { return graphic->Object().IsInside(victim); });
    EXPECT_TRUE(over == drawn.end()) << (*over)->Object().Path() << " draws over the token";

    // The victim takes the taps where it shows, and the board those on its tiles.
    const InputRouter& router = Get<InputRouter>();
    // Aims at the tile's own position, not at the token's head, which was chosen to lie inside the
    // victim.
    const Vec2 tile = picture.CanvasPointOf(service.GetBoardPieces()[under]->Data.Position).value_or(Vec2{});
    EXPECT_EQ(router.ObjectAt(tile), &picture.Object());
    EXPECT_EQ(Sight(*this).WhyUntappable(victim), "");
    std::vector<std::string> tapped;
    EventDispatcherExtensions::Subscribe<std::shared_ptr<BoardGameVictimViewData>>(
        Get<BoardGameController>().GetWindow()->EventDispatcher(), this, {"VICTIM_CLICKED", UIEventType::Click},
        [&](const std::shared_ptr<BoardGameVictimViewData>& data) { tapped.push_back(data->UserId); });
    Tap("BoardGame/Content/Victim");
    Frames(2);
    // One tap must arrive exactly once, though the picture is drawn over the victim.
    EXPECT_EQ(tapped.size(), 1u);
}

} // namespace
