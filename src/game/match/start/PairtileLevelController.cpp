/*
 * Fills the popup for the current level when it opens and handles its buttons. Opening hides the
 * HUD, and closing brings it back unless a level was launched. Booster presses arrive with the
 * button's own data, so one handler serves all three.
 */
#include "game/match/start/PairtileLevelController.h"

#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/window/VisualDifficulty.h"
#include "shell/SetHudVisibilitySignal.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PairtileLevelController);
REGISTER_WINDOW_KIND(MatchLevelPopup, {.PopupRank = 123});

void PairtileLevelController::OnWindowBound() {
    On("START_BUTTON", &PairtileLevelController::StartLevel);
    On("CLOSE", &PairtileLevelController::Dismiss);
    for (const char* event : {"BOMB_BOOSTER", "MAGNET_BOOSTER", "WILD_BOOSTER"})
        On(event, &PairtileLevelController::OnBoosterPressed);
}

void PairtileLevelController::OnOpen() {
    // Set again at each opening, because a launch clears it.
    _showUIOnClose = true;
    _signal->Fire(SetHudVisibilitySignal{SetHudVisibilitySignal::Visibility::HudHidden()});
    PairtileLevelViewData state{.Level = _viewService->GetCurrentLevel()};
    // The list copies the pointers, not the data, so the change reaches the boosters in the state.
    // It has to come before SetState passes them to the window.
    for (const auto& booster : {state.BombBooster, state.MagnetBooster, state.WildBooster})
        booster->ButtonState = BoosterButtonState::Gray;
    DescribeLevel(state);
    SetState(state);
}

void PairtileLevelController::OnClose() {
    if (_showUIOnClose)
        _signal->Fire(SetHudVisibilitySignal{SetHudVisibilitySignal::Visibility::HudVisible()});
}

void PairtileLevelController::DescribeLevel(PairtileLevelViewData& state) const {
    const auto level = _pairtile->GetLevelInfo(state.Level).Data;
    // Without level data the popup still opens: Difficulty stays 0 and the target list stays
    // empty.
    if (!level)
        return;
    state.Difficulty = VisualDifficulty(*_data, state.Level, *level);
    for (const auto& [item, count] : level->Targets)
        state.Targets.TargetData.push_back({item.ItemType, item.ID, count});
    if (const auto target = _viewService->GetLevelTargetData(state.Level))
        state.Targets.Recipe.Recipe = CardFaces(target->Source);
    // The recipe panel is shown only when a recipe is the sole target. One recipe and one card
    // together hide it, even if Recipe has been filled.
    state.Targets.ShowRecipe =
        level->Targets.size() == 1 && level->Targets.front().Target.ItemType == MatchItem::Type::Recipe;
}

void PairtileLevelController::StartLevel() {
    // A refused launch leaves the popup open and the flag untouched, so closing it later still
    // restores the HUD.
    if (!_viewService->LaunchPairtile())
        return;
    // Must be cleared before Dismiss, since OnClose reads it to decide whether the HUD comes back.
    _showUIOnClose = false;
    Dismiss();
}

// Works on the booster that came with the event, so it need not know which of the three was
// pressed. The locked states only raise an alert and return, and the other two swap.
void PairtileLevelController::OnBoosterPressed(const std::shared_ptr<BoosterButtonViewData>& booster) {
    using enum BoosterButtonState;
    switch (booster->ButtonState) {
    case None: return _signal->Fire(ShowAlertSignal{"Booster available from level X", AlertType::Warning});
    case Gray: return _signal->Fire(ShowAlertSignal{"Booster locked", AlertType::Warning});
    case NotSelected: booster->ButtonState = Selected; break;
    case Selected: booster->ButtonState = NotSelected; break;
    }
    // Reached only after a swap. The state was changed in place, so the data has to announce it.
    booster->Dirtied.Invoke();
}
