/*
 * Drives the match window through levels and checks what a player would see: targets, hints, win
 * and lose views, boosters, toasts and the popups around them. The shared fixture launches a level
 * and waits until the board is idle; tests then send events, taps or signals, let time pass and
 * read scene objects, balances or the level's state. Views react over frames, so a read straight
 * after an action may meet the old picture.
 */
#include "data/Library.h"
#include "data/profile/PairtileCache.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"
#include "game/match/board/Pairtile.h"
#include "game/match/board/PairtileTransition.h"
#include "game/match/home/HomeWindow.h"
#include "game/match/panels/PairtileBackgroundView.h"
#include "game/match/panels/PairtileExitView.h"
#include "game/match/panels/PairtileLoseView.h"
#include "game/match/panels/PairtileWin.h"
#include "game/match/rules/PairtileState.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/ViewSignals.h"
#include "game/match/targets/MatchTarget.h"
#include "game/match/targets/MatchTargetSlot.h"
#include "game/match/window/CardFaceViews.h"
#include "game/match/window/PairtileController.h"
#include "shell/alerts/AlertView.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/LevelSolutions.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class LevelWindowTest : public GameTest {
protected:
    // The assertion sits in a helper, so a failure is recorded and ends Play, but the calling test
    // runs on.
    void Play(int level) {
        Player.SetLevel(level);
        Player.Launch();
        ASSERT_TRUE(RunUntil([&] { return Player.IsOpen() && Player.IsIdle(); }));
    }

    void Send(std::string_view event) {
        UIViewExtensions::Send(Player.Board(), event);
        Frames();
    }

    // The id must exist below the board, since the result is dereferenced. To count as shown, an
    // object needs its parents active too.
    bool IsShown(std::string_view id) { return Player.Board().Object().FindDeep(id)->IsActiveInHierarchy(); }

    BoardPlayer Player{*this};
};

TEST_F(LevelWindowTest, ACreditThatLandsLateDoesNotReopenAFinishedTarget) {
    Play(8);
    MatchTarget& panel = *Player.Board().MatchTarget;
    // This is a copy, so counting it up leaves the level's own storage as it was.
    ItemStorageEntry entry = Player.State().Target.Storage.front();
    // The loop stops when nothing is left, so the full count is credited by the call after it: a
    // target of 3 gets 1 and 2 here, then 3. No frame runs before CompleteTarget, so credits still
    // under way meet a target that is already finished.
    for (entry.CurrentCount = 1; entry.LeftToCollect() > 0; ++entry.CurrentCount)
        panel.AddAnimateTarget(entry.TargetCount.Target, entry);
    panel.AddAnimateTarget(entry.TargetCount.Target, entry);
    panel.CompleteTarget(entry);
    Seconds(3);

    // The reference is read again after the second Play, so the slot object has to survive a
    // relaunch. The same slot must then show the full count and drop its check mark.
    const auto& slot = *panel.Object().GetComponentInChildren<MatchTargetSlot>();
    EXPECT_FALSE(slot.AmountObject->IsActiveSelf());
    EXPECT_TRUE(slot.CheckMark->IsActiveSelf());

    Play(8);
    EXPECT_EQ(slot.TargetText->Text(), std::to_string(entry.TargetCount.Count));
    EXPECT_FALSE(slot.CheckMark->IsActiveSelf());
}

TEST_F(LevelWindowTest, TheGearAnswersFromTheFrameInWhichTheCoverLeavesIt) {
    Player.SetLevel(8);
    Player.Launch();
    Pairtile& board = Player.Board();
    const SceneObject& cover = board.Transition->Object();
    const SceneObject& upper = *cover.FindDeep("Upper");
    const Vec2 gear = board.CloseButton->Object().WorldRect().Center();
    const auto covered = [&] { return cover.IsActiveInHierarchy() && upper.WorldRect().Contains(gear); };
    ASSERT_TRUE(RunUntil(covered));
    // Frame by frame as the cover draws back and the cards are dealt, the gear takes the tap once nothing lies over it.
    for (int frame = 0; frame < 60; ++frame) {
        // A null hit counts as not reaching the gear. The comparison works in both directions: a
        // covered gear must not answer, and an uncovered one must answer in that very frame.
        const SceneObject* hit = Get<InputRouter>().ObjectAt(gear);
        EXPECT_EQ(hit && hit->IsInside(board.CloseButton->Object()), !covered())
            << "frame " << frame << ": " << (hit ? hit->Path() : "nothing");
        Frames();
    }
    Tap(gear);
    EXPECT_TRUE(board.ExitView->Object().IsActiveInHierarchy());
}

TEST_F(LevelWindowTest, TheWinButtonActsOnce) {
    Play(8);
    int presses = 0;
    Get<SignalBus>().Subscribe<StartNextLevelSignal>(this, [&] { ++presses; });
    Player.Board().PairtileWin->LevelComplete({.HomeOnly = true});
    Button& button = Find<Button>("Continue");
    // No frame passes between the two clicks, so the second has to be refused at once and not
    // after an animation.
    button.Clicked.Invoke();
    button.Clicked.Invoke();
    EXPECT_EQ(presses, 1);
}

TEST_F(LevelWindowTest, TheWinShowsTheOneStarThatALevelEarns) {
    Play(8);
    (void)Player.Board().PairtileWin->LevelComplete({.HomeOnly = true});
    Seconds(2);
    int stars = 0;
    // Each image adds 0 or 1, and the chain stops at a missing sprite before its name is read.
    for (const Image* image : Player.Board().PairtileWin->Object().GetComponentsInChildren<Image>())
        stars += image->IsActiveAndEnabled() && image->GetSprite() && image->GetSprite()->Name == "star";
    EXPECT_EQ(stars, 1);
}

TEST_F(LevelWindowTest, TheFirstHintPicturesCardsThatLieFreeOnTheBoard) {
    Play(1);
    Seconds(1);
    std::set<std::string> free;
    for (const Ref<CardData>& card : Player.Board().GetCards(TileLocation::Board))
        if (Player.State().IsClickValid(card->Address.Index))
            free.insert(card->VisualImage->GetSprite()->Name);
    const auto pictures = Find("MatchTutorial").GetComponentsInChildren<MatchTileView>();
    ASSERT_EQ(pictures.size(), 3);
    for (const MatchTileView* picture : pictures) {
        const SpritePtr& sprite = picture->Object().FindDeep("Picture")->RequireComponent<Image>().GetSprite();
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(free.contains(sprite->Name)) << sprite->Name;
    }
}

TEST_F(LevelWindowTest, AFoundObjectIsCheeredWhileTheLevelGoesOn) {
    Play(3);
    // More cards to collect than the level has, so that the object is found before the end.
    for (ItemStorageEntry& target : Player.State().Target.Storage)
        if (target.TargetCount.Target.ItemType == MatchItem::Type::Card)
            target.TargetCount.Count = 99;
    bool found = false;
    // Subscribed before the first tap, so that the find is not missed; once it is set, the loop
    // below runs out without further taps.
    Get<SignalBus>().Subscribe<HiddenObjectCollectedSignal>(this, [&] { found = true; });
    for (const int index : LevelSolutions().at(Player.State().GameId))
        if (!found)
            Player.TapCard(TileAddress::Board(index));
    ASSERT_TRUE(found);
    Seconds(2.5f);
    EXPECT_TRUE(IsShown("HiddenObjectTutorial"));
}

TEST_F(LevelWindowTest, BoostersStayAwayFromTheFirstLevelsAfterTheLoseView) {
    Play(3);
    Player.Board().LoseViewOpen();
    Player.Board().LoseViewClose();
    Frames();
    EXPECT_FALSE(IsShown("SuperUndo"));
}

TEST_F(LevelWindowTest, TheLoseViewIsClearOnlyWhileItsButtonIsHeld) {
    Play(8);
    Player.Board().LoseViewOpen();
    Seconds(1);
    const auto& group = Player.Board().LoseView->Object().RequireComponent<CanvasGroup>();
    const Vec2 button = Player.Board().Object().FindDeep("HoldToView")->WorldRect().Center();
    // Press keeps the pointer down until Release, so the whole second passes with the button held.
    // The way back gets a few frames, not a second, so the view must return almost at once.
    Press(button);
    Seconds(1);
    EXPECT_EQ(group.Alpha(), 0);
    Release();
    Frames();
    EXPECT_EQ(group.Alpha(), 1);
}

TEST_F(LevelWindowTest, AWildCardCostsFortyCoinsAndEasesTheLevel) {
    Play(50);
    Player.State().Difficulty.Difficulty = DifficultyType::Hard;
    // Giving the negative balance empties the stock, so the card has to be bought. The next line
    // lands on exactly 39 coins from any start: with 100 it gives 39 - 100 = -61.
    Give(CurrencyType::WildCard, -Balance(CurrencyType::WildCard));
    Give(CurrencyType::Coins, 39 - Balance(CurrencyType::Coins));
    Send("SHUFFLE");
    EXPECT_FALSE(IsShown("WildPicker"));
    EXPECT_TRUE(IsOpen(UiBlueprintType::PopupShop));
    PressKey(Key::Escape);
    Seconds(1);

    // The fortieth coin turns the refusal into a purchase: 39 + 1 - 40 leaves the balance of 0
    // checked below.
    Give(CurrencyType::Coins, 1);
    Send("SHUFFLE");
    Seconds(1);
    Tap(Player.Board().Object().GetComponentInChildren<WildCardView>()->Object().WorldRect().Center());
    EXPECT_FALSE(IsShown("WildPicker"));
    EXPECT_EQ(Balance(CurrencyType::Coins), 0);
    EXPECT_EQ(Get<Library>().Get<PairtileCache>()->WildCardsUsed, 1);
    EXPECT_EQ(Player.State().Difficulty.Difficulty, DifficultyType::Easy);
}

TEST_F(LevelWindowTest, AToastInALevelHidesNoCard) {
    // Boards that reach up to the targets, and a message of two lines.
    for (const int level : {7, 50}) {
        Play(level);
        Get<SignalBus>().Fire(ShowAlertSignal{"Magnifier failed, no pieces in hand or board!", AlertType::Error});
        Seconds(0.5f);
        const SceneObject& grid = *Player.Board().Object().FindDeep("Grid");
        // Without cards the loops below would compare nothing and still pass.
        ASSERT_GT(grid.ChildCount(), 0);
        for (const AlertEntry* toast : Find("Alerts").GetComponentsInChildren<AlertEntry>()) {
            if (!toast->Object().IsActiveInHierarchy())
                continue;
            for (const SceneObject* card : grid.Children())
                EXPECT_FALSE(toast->Object().WorldRect().Overlaps(card->WorldRect())) << "level " << level;
        }
        Seconds(3);
    }
}

TEST_F(LevelWindowTest, EveryChapterHasABackground) {
    Play(8);
    for (const int chapter : {1, 2, 3}) {
        // The load is polled while frames run; one that fails never counts as succeeded, so it
        // shows up as a timeout for its chapter.
        const Async<> loading = Player.Board().BackgroundView->LoadBackground(chapter);
        EXPECT_TRUE(RunUntil([&] { return loading.Succeeded(); })) << chapter;
    }
}

TEST_F(LevelWindowTest, TheBeatLevelsPopupStaysUntilALevelStarts) {
    // With no energy the press starts no level and the popup has to stay; after one unit is given,
    // the same button closes it and opens the level.
    Give(CurrencyType::Energy, -Balance(CurrencyType::Energy));
    Get<UiOrchestrator>().Open(UiBlueprintType::BeatLevelsHype);
    Tap("BeatLevelsHype/Play");
    Seconds(1);
    EXPECT_TRUE(IsOpen(UiBlueprintType::BeatLevelsHype));

    Give(CurrencyType::Energy, 1);
    Tap("BeatLevelsHype/Play");
    Seconds(1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::BeatLevelsHype));
    EXPECT_TRUE(IsOpen(UiBlueprintType::Pairtile));
}

TEST_F(LevelWindowTest, TheHomeWindowsBuildButtonLeadsToTheBuildingScreen) {
    // Starts from section 2, so that ending at index 1 proves a move.
    Get<UiOrchestrator>().GoToSection(2);
    Seconds(1);
    UIViewExtensions::Send(Find<HomeWindow>("Home"), "GO_TO_BUILD");
    Seconds(1);
    EXPECT_EQ(Get<SectionsState>().PositionIndex, 1);
}

} // namespace
