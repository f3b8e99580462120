#include "game/match/start/BeatLevelsHypeController.h"

#include "game/match/PairtileViewService.h"
#include "shell/SetHudVisibilitySignal.h"
#include "ui/windows/InteractionMutex.h"

REGISTER_SERVICE(BeatLevelsHypeController);
REGISTER_COMPONENT(BeatLevelsHypeWindow);

void BeatLevelsHypeController::OnWindowBound() {
    On("CLOSE", &BeatLevelsHypeController::Dismiss);
    On("PLAY_PRESSED", &BeatLevelsHypeController::Play);
}

void BeatLevelsHypeController::Play() {
    if (_mutex->IsLocked() || !_viewService->LaunchPairtile())
        return;
    _signal->Fire(SetHudVisibilitySignal{SetHudVisibilitySignal::Visibility::HudVisible()});
    Dismiss();
}
