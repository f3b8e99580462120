#include "shell/sidepanel/SidePanelTransformationController.h"

#include "data/configs/ConfigManifestService.h"
#include "data/signals/BuildingSignals.h"
#include "engine/di/SignalBus.h"

struct LoggedInGameSignal;
struct SpinnerSwitched;

REGISTER_SERVICE(SidePanelTransformationController);

void SidePanelTransformationController::Initialize() {
    constexpr auto Update = &SidePanelTransformationController::UpdateSidePanelVisibility;
    _signal->Subscribe<SpinnerSwitched>(this, Update);
    _signal->Subscribe<SectionScrollState>(this, Update);
    _signal->Subscribe<LoggedInGameSignal>(this, Update);
    _signal->Subscribe<GoingToSectionSignal>(this, Update);
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, Update);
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
    // The badges beside the main screen show while its section is in front, or is being scrolled to, and the travel
    // events' beside the building section. The shares of the scroll range would never give the main screen more
    // than a fifth.
    int activity = All;
    if (_sectionsState->PositionIndex != SectionIndex::MainMechanic)
        activity &= ~(RightTop | RightBot | LeftTop | LeftBot);
    if (_sectionsState->PositionIndex != SectionIndex::AltBuilding)
        activity &= ~BuildSection;
    if (_pyramidActive)
        activity &= ~RightTop;
    return activity;
}
