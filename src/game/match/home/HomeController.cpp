/*
 * Keeps one HomeViewData up to date and answers the two buttons of the home window. Most signals
 * lead to Refresh, which asks the services for the level and the tasks; a won level goes straight
 * to ShowLevel. Both write into the same shared objects, which the window received from SetState.
 * The two button handlers give way to the interaction mutex.
 */
#include "game/match/home/HomeController.h"

#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/lifecycle/MainSceneReadySignal.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/records/MatchConfigs.h"
#include "game/match/signals/RuleSignals.h"
#include "shell/SetHudVisibilitySignal.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class PairtileLevelController;

REGISTER_SERVICE(HomeController);
REGISTER_WINDOW_KIND(Home, {.ScreenPiece = true});

void HomeController::Initialize() {
    // Refresh comes first, so that the first state handed to the window holds the real level and
    // not the default 0.
    Refresh();
    SetState(_state);
}

void HomeController::OnWindowBound() {
    On(AltPlayButtonView::EventPlayButtonClick, &HomeController::Play);
    On("GO_TO_BUILD", &HomeController::GoToBuild);
    // The signal already names the next level, so the service is not asked, and the building
    // notification stays as it was.
    _signal->Subscribe<LevelCompletedSignal>(this, [this](const auto& win) { ShowLevel(win.NextLevel); });
    _signal->Subscribe<ScreenChangedSignal>(this, &HomeController::Refresh);
    _signal->Subscribe<PairtileClosedSignal>(this, &HomeController::Refresh);
    _signal->Subscribe<MainSceneReadySignal>(this, &HomeController::OnMainSceneReady);
    _signal->Subscribe<ChapterChangedSignal>(this, &HomeController::Refresh);
}

void HomeController::Refresh() {
    ShowLevel(_viewService->GetCurrentLevel());
    const int affordableTasks = _taskService->HaveAffordableTasks(_building->GetCurrentActiveChapter());
    _state.BuildNotification->Text = std::to_string(affordableTasks);
    _state.BuildNotification->SetShown(affordableTasks > 0);
}

// The play button and the coming-soon panel exclude each other: at MAX_LEVEL the button still
// shows, one level later the panel replaces it. The build button is missing at level 1 only.
void HomeController::ShowLevel(int level) {
    _state.PlayButton->Level = level;
    _state.PlayButton->SetShown(level <= PairtileService::MAX_LEVEL);
    _state.ComingSoonPanel->SetShown(level > PairtileService::MAX_LEVEL);
    _state.ToBuildButton->SetShown(level > 1);
}

void HomeController::OnMainSceneReady() {
    Refresh();
    const auto config = _data->Get<DynamicConfig>();
    // A missing config counts as StartInHome being off, so a player at level 1 goes directly into
    // the level.
    if (_viewService->GetCurrentLevel() == 1 && !(config && config->Get(DynamicConfigKeys::StartInHome)))
        Launch();
}

void HomeController::Play() {
    if (_mutex->IsLocked())
        return;
    // The last introductory level, equal to INTRO_LEVELS, still launches directly; the level after
    // it opens the controller's window first.
    if (_viewService->GetCurrentLevel() > _pairtile->INTRO_LEVELS)
        _orchestrator->Open<PairtileLevelController>();
    else
        Launch();
}

void HomeController::Launch() {
    // The HUD signal depends on the launch succeeding, so a refused launch leaves the HUD alone.
    if (_viewService->LaunchPairtile())
        _signal->Fire(SetHudVisibilitySignal{SetHudVisibilitySignal::Visibility::HudVisible()});
}

void HomeController::GoToBuild() {
    if (!_mutex->IsLocked())
        _orchestrator->GoToSection(SectionIndex::AltBuilding, SectionChangeType::Click, UiBlueprintType::Home);
}
