/*
 * Ties the buttons of the home window and the game's signals to the services that know the level
 * and open the next screen.
 */
#pragma once

#include "game/match/home/HomeWindow.h"
#include "ui/windows/WiredController.h"

class AltBuildingController;
class AltTaskService;
class InteractionMutex;
class Library;
class PairtileService;
class PairtileViewService;
class UiOrchestrator;

/// The way into the levels and to the building screen. It also starts a new player's first level.
class HomeController : public WiredController<HomeViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Home; }
    void Initialize() override;

private:
    void OnWindowBound() override;
    void Refresh();
    // Works from the level alone and leaves the building notification to Refresh.
    void ShowLevel(int level);
    void OnMainSceneReady();
    void Play();
    // Doesn't look at the mutex itself; Play does so beforehand, and OnMainSceneReady calls it
    // without that check.
    void Launch();
    void GoToBuild();

    Inject<AltBuildingController> _building;
    Inject<AltTaskService> _taskService;
    Inject<InteractionMutex> _mutex;
    Inject<Library> _data;
    Inject<PairtileService> _pairtile;
    Inject<PairtileViewService> _viewService;
    Inject<UiOrchestrator> _orchestrator;
    HomeViewData _state;
};
