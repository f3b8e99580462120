#include "shell/quit/QuitController.h"

#include "engine/host/Lifecycle.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/TelemetrySignals.h"

REGISTER_SERVICE(QuitController);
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
