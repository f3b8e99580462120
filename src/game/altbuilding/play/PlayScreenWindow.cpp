#include "game/altbuilding/play/PlayScreenWindow.h"

#include "game/altbuilding/play/PlayScreenController.h"

REGISTER_COMPONENT(PlayScreenWindow);

void PlayScreenWindow::SetState(const ViewData& state) {
    _location->SetState(state.LocationSection);
    _loading->SetState(state.AltBuildingAssetLoadingViewData);
    _playButton->SetState(state.PlayButton);
    _tasksButton->SetState(state.TasksButton);
    _tasksBadge->SetState(state.TasksBadge);
    _comingSoonPanel->SetState(state.ComingSoonPanel);
    _simpleEventPanel->SetState(state.SpinnerSimpleEventData);
    _tieredEventPanel->SetState(state.SpinnerTieredEventData);
    _festivalExtraRewards->SetState(state.FestivalExtraRewardData);
}
