#include "game/match/start/BeatLevelsHypeController.h"

#include "game/altbuilding/services/AltTaskService.h"
#include "game/match/PairtileViewService.h"
#include "shell/SetHudVisibilitySignal.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BeatLevelsHypeController);
REGISTER_WINDOW_KIND(BeatLevelsHype, {.SubPopup = true});
REGISTER_COMPONENT(BeatLevelsHypeWindow);

void BeatLevelsHypeController::OnWindowBound() {
    On("CLOSE", &BeatLevelsHypeController::Dismiss);
    On("PLAY_PRESSED", &BeatLevelsHypeController::Play);
}

void BeatLevelsHypeController::OnOpen() {
    SetState({.Message{Message()}});
}

/// The popup is for the first task that the stars do not reach, and its button goes to a level. When the stars reach
/// tasks before it, it says which one they pay for first.
std::string BeatLevelsHypeController::Message() const {
    const auto next = _tasks->TryGetNextTaskConfig();
    if (!next)
        return Localize("BeatLevelsMessage");
    for (const auto& left : _tasks->GetChapterTasksUnfinished(next->Address.LocationAddress.Chapter)) {
        if (left->Address == next->Address)
            break;
        if (const auto row = _tasks->GetTaskConfig(left->Address); row && _tasks->GetTokenCost(left->Address))
            return Localize("BeatLevelsTaskFirst", Localize(row->Name));
    }
    return Localize("BeatLevelsMessage");
}

void BeatLevelsHypeController::Play() {
    if (_mutex->IsLocked() || !_viewService->LaunchPairtile())
        return;
    _signal->Fire(SetHudVisibilitySignal{SetHudVisibilitySignal::Visibility::HudVisible()});
    Dismiss();
}
