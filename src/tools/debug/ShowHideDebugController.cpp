/*
 * Runs the button that toggles the debug panel, and opens the player's main mechanic when the main
 * scene reports ready. Binding the window decides everything: a release build dismisses it there,
 * while a development build makes the hidden panel, then listens for the toggle event and the
 * scene's signal. Each frame the pointer's position is written next to the button, in raw and in
 * canvas coordinates.
 */
#include "tools/debug/ShowHideDebugController.h"

#include "core/BuildInfo.h"
#include "data/lifecycle/MainSceneReadySignal.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tools/debug/DebugController.h"
#include "ui/layout/CanvasReference.h"
#include "ui/windows/UIWindowLoader.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <fmt/format.h>

REGISTER_SERVICE(ShowHideDebugController);
REGISTER_COMPONENT(ShowHideDebugWindow);
REGISTER_WINDOW_KIND(ShowHideButton, {.ScreenPiece = true});

void ShowHideDebugWindow::SetState(const ViewData& state) {
    _button->SetState(state.ButtonState);
    _stats->SetState(state.TextState);
}

void ShowHideDebugController::OnWindowBound() {
    // Returning here also skips the panel, the toggle and the signal, so a release build does not
    // open the main mechanic from this class.
    if (!_build->IsDevelopment) {
        Dismiss();
        return;
    }
    MakePanel();
    On(EventToggleDebug, &ShowHideDebugController::Toggle);
    _signal->Subscribe<MainSceneReadySignal>(this, [this](const MainSceneReadySignal&) { OpenMainMechanic(); });
}

/// The panel is made only where it can be opened: beside the button, beneath it, as the orchestrator names its windows.
/// The release build never makes its objects.
void ShowHideDebugController::MakePanel() {
    SceneObject& button = Window->Object();
    const std::string name = ToString(UiBlueprintType::Debug);
    // The name is the check against duplicates: when the button is bound again, the panel made the
    // first time is found and kept.
    if (!button.Parent() || button.Parent()->Find(name))
        return;
    SceneObject& panel = _templates->Instantiate(UIWindowLoader::GetUIPath(UiBlueprintType::Debug), *button.Parent(),
                                                 {.Name = name, .Active = false});
    // Gives the panel the button's own place among its siblings, which puts it under the button,
    // so the button can still be pressed to close it.
    panel.SetSiblingIndex(button.SiblingIndex());
}

void ShowHideDebugController::UnbindWindow() {
    WiredController::UnbindWindow();
    // Pairs with the subscription in `OnWindowBound`; without it a later signal would still reach
    // this controller with its window unbound.
    _signal->Unsubscribe<MainSceneReadySignal>(this);
}

void ShowHideDebugController::OpenMainMechanic() {
    switch (_mechanic->GetMechanic()) {
    case MechanicType::PlayScreen: return;
    case MechanicType::Spinner: return _orchestrator->Open(UiBlueprintType::Spinner);
    case MechanicType::Cards: return _orchestrator->Open(UiBlueprintType::Cards);
    // The board game is made of two windows, and both have to be opened.
    case MechanicType::BoardGame:
        _orchestrator->Open(UiBlueprintType::BoardGame);
        return _orchestrator->Open(UiBlueprintType::BoardScene);
    }
}

void ShowHideDebugController::Toggle() {
    // Asks the panel's controller instead of keeping a flag here, so the toggle stays right when
    // the panel was closed in another way.
    if (_debug->IsOpen())
        _orchestrator->Close<DebugController>();
    else
        _orchestrator->Open<DebugController>();
}

void ShowHideDebugController::OnUpdate() {
    const Vec2 raw = _input->PointerPosition();
    const Vec2 onCanvas = _canvas->PointerPosition();
    // Only the text is replaced; the rest of `_state` is sent again as it was. The third "abs"
    // figure is a fixed 0.0.
    _state.TextState.Text =
        fmt::format("abs: ({:.1f}, {:.1f}, 0.0)\nnorm: ({:.1f}, {:.1f})", raw.X, raw.Y, onCanvas.X, onCanvas.Y);
    SetState(_state);
}
