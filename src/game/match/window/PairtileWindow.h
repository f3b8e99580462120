/*
 * Describes the window over the board: the state that its controller fills and the child views
 * that show it. The state is mostly shared pointers, so the controller and the views work on the
 * same objects, and a change to one part needs no new state for the rest. Data flows from
 * PairtileController through SetState to the children, and presses come back as named events.
 */
#pragma once

#include "game/match/tutorials/LevelTutorials.h"
#include "game/match/window/CardFaceViews.h"
#include "game/match/window/HudViews.h"
#include "game/match/window/PairtileButtonView.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

// Declared without its header because that header includes this one. The source file includes
// both.
class PairtileController;

// Every pointer made here starts out non-null, which the controller relies on when it writes
// button ids in its constructor. Copying the struct copies the pointers, so all copies refer to
// the same parts; replacing a pointer in one copy would cut it off from the others.
struct PairtileWindowViewData {
    std::shared_ptr<PairtileButtonViewData> SuperUndo = std::make_shared<PairtileButtonViewData>();
    std::shared_ptr<PairtileButtonViewData> Undo = std::make_shared<PairtileButtonViewData>();
    std::shared_ptr<PairtileButtonViewData> WildCardButton = std::make_shared<PairtileButtonViewData>();
    std::shared_ptr<PairtileButtonViewData> MagnifierData = std::make_shared<PairtileButtonViewData>();
    std::shared_ptr<WildCardSelectViewData> WildSelect = std::make_shared<WildCardSelectViewData>();
    // The two click areas are held by value. Their strings are the names of the events sent on a
    // press, so whoever handles them must use the same names.
    PairtileClickViewData ExtraGridView{"EXTRA_GRID_PRESSED"};
    PairtileClickViewData GridClickData{"GRID_PRESSED"};
    std::shared_ptr<PairtileRecipeViewData> RecipeData = std::make_shared<PairtileRecipeViewData>();
    std::shared_ptr<CoinCounterViewData> CoinCounter = std::make_shared<CoinCounterViewData>();
    // Starts hidden, and is shown by OnHandFull when the player first gets help. Using an undo, a
    // magnifier or a helper hides it again.
    std::shared_ptr<ObjectViewData> OutOfSpaceTutorialData =
        std::make_shared<ObjectViewData>(ObjectViewData{.Disabled = true});
    std::shared_ptr<ObjectViewData> DebugGridData = std::make_shared<ObjectViewData>(ObjectViewData{.Disabled = true});
    LevelTutorialPanels Tutorials;
};

/// What lies over the board: boosters, coins, the recipe and the hints. It sits on the board's root object.
class PairtileWindow : public WiredWindow<PairtileController, PairtileWindowViewData> {
    void SetState(const ViewData& state) override;

    // Children whose type occurs more than once in this window carry a name that tells them apart.
    // The wild card picker, the recipe and the coin counter are the only ones of their types and
    // go without.
    Child<PairtileButtonView> _superUndo{"SuperUndo"};
    Child<PairtileButtonView> _undo{"Undo"};
    Child<PairtileButtonView> _wildCard{"WildCard"};
    Child<PairtileButtonView> _magnifier{"Magnifier"};
    Child<WildCardSelectView> _wildSelectView;
    Child<PairtileClickView> _extraGridView{"ExtraGridArea"};
    Child<PairtileClickView> _gridClickView{"GridArea"};
    Child<PairtileRecipeView> _recipeView;
    Child<CoinCounterView> _coinCounter;
    Child<EmptyObjectView> _outOfSpaceTutorial{"OutOfSpaceTutorial"};
    Child<EmptyObjectView> _debugGridView{"DebugGrid"};
    Child<LevelTutorialView> _matchTutorialView{"MatchTutorial"};
    Child<LevelTutorialView> _limitedSpaceWarningView{"LimitedSpaceWarning"};
    Child<LevelTutorialView> _bombTutorialView{"BombTutorial"};
    Child<LevelTutorialView> _magnetTutorialView{"MagnetTutorial"};
    Child<LevelTutorialView> _hiddenObjectTutorialView{"HiddenObjectTutorial"};
    Child<LevelTutorialView> _curtainsTutorialView{"CurtainsTutorial"};
    Child<LevelTutorialView> _frameTutorialView{"FrameTutorial"};
    Child<LevelTutorialView> _carpetTutorialView{"CarpetTutorial"};
    Child<LevelTutorialView> _blindsTutorialView{"BlindsTutorial"};
    Child<LevelTutorialView> _birdTutorialView{"BirdTutorial"};
};
