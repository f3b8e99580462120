/*
 * Hands each part of the popup's state to its child view and picks the background, title and
 * reward text from the difficulty. The recipe panel is switched separately from the recipe it
 * holds.
 */
#include "game/match/start/PairtileLevelWindow.h"

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/match/start/PairtileLevelController.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(PairtilePopupRecipe);
REGISTER_COMPONENT(PairtileLevelWindow);

void PairtilePopupRecipe::Render() {
    _targets->SetState(State.TargetData);
    _recipe->SetState(State.Recipe);
    _recipePanel->SetActive(State.ShowRecipe);
}

void PairtileLevelWindow::SetState(const ViewData& state) {
    _bombBooster->SetState(state.BombBooster);
    _magnetBooster->SetState(state.MagnetBooster);
    _wildBooster->SetState(state.WildBooster);
    _startButton->SetState(state.StartButton);
    _targets->SetState(state.Targets);

    const bool isHard = state.Difficulty == 2, isSuperhard = state.Difficulty == 3;
    // A Difficulty of 0, as when the level has no data, turns all three backgrounds off and falls
    // through to the ordinary title.
    _bgRegular->SetActive(state.Difficulty == 1);
    _bgHard->SetActive(isHard);
    _bgSuperhard->SetActive(isSuperhard);
    _level->SetText(isSuperhard ? Format("Superhard level {}", state.Level)
                    : isHard    ? Format("Hard level {}", state.Level)
                                : Localize("LevelNoSemi", state.Level));
    _reward->SetText(isSuperhard ? "Coin rewards x3" : isHard ? "Coin rewards x2" : "");
    // Hides the label's parent, so whatever surrounds the text goes too. Level 12 at difficulty 2
    // reads "Hard level 12" with "Coin rewards x2", while a regular level shows no reward.
    _reward->Object().Parent()->SetActive(isHard || isSuperhard);
}
