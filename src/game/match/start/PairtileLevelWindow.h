/*
 * Declares the window of the popup before a level and the data it shows. The controller fills
 * PairtileLevelViewData and passes it to the window, which shares it out among its children.
 * Presses travel the other way as named events, which the controller binds when the window is
 * bound.
 */
#pragma once

#include "game/match/start/BoosterButtonView.h"
#include "game/match/targets/TargetViews.h"
#include "game/match/window/CardFaceViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

// A declaration is enough here. The controller's header includes this one, so including it back
// would make a circle; the source file brings in the full type.
class PairtileLevelController;

struct PairtilePopupRecipeViewData {
    std::vector<MatchSimpleTargetViewData> TargetData;
    // Decides only whether the panel is visible; Recipe is passed to its view either way.
    bool ShowRecipe = false;
    RecipeItemDisplayViewData Recipe;
    bool Disabled = false;
};

/// The level's targets and, for a single merged one, how it is made.
class PairtilePopupRecipe : public UIView<PairtilePopupRecipeViewData> {
    void Render() override;

    Child<TargetItemGroup> _targets;
    Child<RecipeItemDisplayView> _recipe;
    Child<SceneObject> _recipePanel{"RecipePanel"};
};

struct PairtileLevelViewData {
    int Level = 0;
    /// 1 regular, 2 hard, 3 superhard.
    int Difficulty = 0;
    // Each new state makes its own three boosters, but copies of a state share them. The event
    // names here must match those the controller binds, or presses go unheard.
    std::shared_ptr<BoosterButtonViewData> BombBooster = std::make_shared<BoosterButtonViewData>("BOMB_BOOSTER");
    std::shared_ptr<BoosterButtonViewData> MagnetBooster = std::make_shared<BoosterButtonViewData>("MAGNET_BOOSTER");
    std::shared_ptr<BoosterButtonViewData> WildBooster = std::make_shared<BoosterButtonViewData>("WILD_BOOSTER");
    SimpleUiButtonViewData StartButton{"START_BUTTON"};
    PairtilePopupRecipeViewData Targets;
};

class PairtileLevelWindow : public WiredWindow<PairtileLevelController, PairtileLevelViewData> {
    void SetState(const ViewData& state) override;

    Child<BoosterButtonView> _bombBooster{"BombBooster"};
    Child<BoosterButtonView> _magnetBooster{"MagnetBooster"};
    Child<BoosterButtonView> _wildBooster{"WildBooster"};
    Child<SimpleUiButton> _startButton{"Start"};
    Child<SceneObject> _bgRegular{"BgRegular"};
    Child<SceneObject> _bgHard{"BgHard"};
    Child<SceneObject> _bgSuperhard{"BgSuperhard"};
    Child<Label> _level{"Title"};
    Child<Label> _reward{"Reward"};
    Child<PairtilePopupRecipe> _targets;
};
