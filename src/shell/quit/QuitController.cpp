/*
 * Lets the player dismiss the quit window or leave the game. Leaving saves first, then fires
 * `SendEventQueueSignal`, then quits; if `SaveGame` answers false, the game stays open.
 */
#include "shell/quit/QuitController.h"

#include "engine/host/Lifecycle.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/TelemetrySignals.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(QuitController);
REGISTER_WINDOW_KIND(Quit, {.PopupRank = 126, .Dimmed = false});
REGISTER_COMPONENT(QuitWindow);

void QuitController::OnWindowBound() {
    On("CLOSE", &QuitController::Dismiss);
    On("QUIT", &QuitController::CloseGame);
}

void QuitController::CloseGame() {
    if (!_dataLoader->SaveGame())
        return;
    _signal->Fire<SendEventQueueSignal>();
    _device->Quit();
}
