/*
 * Runs the level-up popup from its opening payload to the signal sent on closing. `Open` stores
 * the two levels and restarts the countdown before the base class opens the window, because
 * `OnOpen` reads those levels to fill the view. The button's event and the countdown both end in
 * `ClosePopup`, and what the rest of the game must hear waits for `OnClose`.
 */
#include "game/altbuilding/fame/windows/FameLevelUpController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "economy/CurrencySignals.h"
#include "engine/async/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/fame/FameService.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/automation/AutomationActions.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(FameLevelUpController);
REGISTER_WINDOW_KIND(FameLevelUp, {.SubPopup = true});
REGISTER_COMPONENT(FameLevelUpMainView);
REGISTER_COMPONENT(FameLevelUpWindow);

void FameLevelUpMainView::Render() {
    _previousTitle->SetText(State.PreviousTitle);
    _currentTitle->SetText(State.CurrentTitle);
    _flavor->SetText(State.FlavorText);
    // An icon that does not load leaves the image with the sprite it had.
    if (const auto icon = _sprites->GetOrLoadSync(State.PreviousIcon))
        _previousIcon->SetSprite(icon->Sprite);
    if (const auto icon = _sprites->GetOrLoadSync(State.CurrentIcon))
        _currentIcon->SetSprite(icon->Sprite);
    _button->SetState(State.ButtonData);
}

void FameLevelUpWindow::SetState(const ViewData& state) {
    _main->SetState(state.DataView);
}

std::unique_ptr<IAutomationAction> FameLevelUpWindow::GetAction(std::string_view) {
    // The name is ignored, since the popup has a single thing to press.
    return std::make_unique<PressOnProp>(_main->Button());
}

void FameLevelUpController::Open(const std::any& parameters) {
    _data = {};
    // The pointer form of `any_cast` gives null for an empty or differently typed payload instead
    // of throwing. The type must match exactly.
    const auto* data = std::any_cast<FameLevelUpData>(&parameters);
    if (!data) {
        WiredController::Open(parameters);
        ClosePopup();
        return;
    }
    openedOnce = false;
    // Set before the base class opens the window: a timer left at zero by an earlier showing would
    // let `OnUpdate` close the new one on its first pass.
    autoOpenTimer = AUTO_OPEN_DELAY;
    _data = *data;
    WiredController::Open(parameters);
}

void FameLevelUpController::OnWindowBound() {
    On(CloseEvent, &FameLevelUpController::ClosePopup);
}

void FameLevelUpController::OnOpen() {
    const auto previous = _fame->GetFameDataByLevel(_data.PreviousLevel);
    const auto current = _fame->GetFameDataByLevel(_data.CurrentLevel);
    FameLevelUpMainViewData& view = _state.DataView;
    view.PreviousTitle = FameService::GetFameBadgeTitle(previous.get());
    view.CurrentTitle = FameService::GetFameBadgeTitle(current.get());
    view.FlavorText = FameService::GetFlavorText(current.get());
    view.PreviousIcon = _fame->GetFameBadgeIcon(previous.get());
    view.CurrentIcon = _fame->GetFameBadgeIcon(current.get());
    SetState(_state);
}

void FameLevelUpController::OnUpdate() {
    // The countdown stops once it is at or below zero. With 3 seconds and frames of 0.5, the sixth
    // update brings it to 0 and closes the popup in the same call.
    if (autoOpenTimer > 0)
        autoOpenTimer -= Time::Delta();
    if (autoOpenTimer <= 0 && IsOpen())
        ClosePopup();
}

void FameLevelUpController::OnClose() {
    // Sent on closing, not on opening, so listeners react to the new level only after the popup
    // has been shown.
    _signal->Fire(FameAmountChangedSignal{.LevelChanged = true});
    _infoMessenger->CheckAdditionalPopups();
}

std::unique_ptr<IAutomationAction> FameLevelUpController::Automate(IAutomationStrategy&) {
    return Window ? Window->GetAction("") : nullptr;
}

void FameLevelUpController::ClosePopup() {
    _orchestrator->Close<FameLevelUpController>();
}
