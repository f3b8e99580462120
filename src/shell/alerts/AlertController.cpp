/*
 * Turns each `ShowAlertSignal` into a `ShowAlert` call, which stores the message before showing
 * it, so that `OnOpen` can apply the latest one again.
 */
#include "shell/alerts/AlertController.h"

#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(AlertController);
REGISTER_WINDOW_KIND(Alerts, {.ScreenPiece = true});
REGISTER_COMPONENT(AlertWindow);

void AlertController::Initialize() {
    _signal->Subscribe<ShowAlertSignal>(this, [this](const auto& signal) { ShowAlert(signal.Alert, signal.Type); });
}

void AlertController::ShowAlert(std::string title, AlertType type) {
    _state = {std::move(title), type};
    SetState(_state);
}
