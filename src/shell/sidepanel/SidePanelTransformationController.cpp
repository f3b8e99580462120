#include "shell/sidepanel/SidePanelTransformationController.h"

#include "app/config/ConfigManifestService.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"

struct LoggedInGameSignal;
struct SpinnerSwitched;

REGISTER_SERVICE(SidePanelTransformationController);

void SidePanelTransformationController::Initialize() {
    constexpr auto Update = &SidePanelTransformationController::UpdateSidePanelVisibility;
    _signal->Subscribe<SpinnerSwitched>(this, Update);
    _signal->Subscribe<SectionScrollState>(this, Update);
    _signal->Subscribe<LoggedInGameSignal>(this, Update);
    _signal->Subscribe<HideUiSignal>(this, [this](const HideUiSignal& signal) {
        _hideUi = signal.Hide;
        UpdateSidePanelVisibility();
    });
}

void SidePanelTransformationController::SetPyramidBadges(bool state) {
    _pyramidActive = state;
    UpdateSidePanelVisibility();
}

void SidePanelTransformationController::ToggleBadgesPressed() {
    _disableBadgesDebug = !_disableBadgesDebug;
    UpdateSidePanelVisibility();
}

void SidePanelTransformationController::UpdateSidePanelVisibility() {
    _viewData.ScrollView->ViewData = {Activity(), _sectionsState->ScrollState,
                                      _configManifestService->InGroup(ConfigManifestService::BOARD_GAME)};
    _viewData.ScrollView->Dirtied.Invoke();
}

int SidePanelTransformationController::Activity() const {
    using namespace PanelActivity;
    if (_disableBadgesDebug || _hideUi)
        return None;
    int activity = All;
    if (_sectionsState->ScrollState.Spinner <= 0.5)
        activity &= ~(RightTop | RightBot | LeftTop | LeftBot);
    if (_sectionsState->ScrollState.Village <= 0.5)
        activity &= ~BuildSection;
    if (_pyramidActive)
        activity &= ~RightTop;
    return activity;
}
