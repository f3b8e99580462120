/*
 * Deals the controller's state out to the section's child views, with the event panels split off
 * so that they can be refreshed alone.
 */
#include "game/altbuilding/play/PlayScreenWindow.h"

#include "engine/scene/Templates.h"
#include "game/altbuilding/play/PlayScreenController.h"

REGISTER_COMPONENT(PlayScreenWindow);

void PlayScreenWindow::SetState(const ViewData& state) {
    _location->SetState(state.LocationSection);
    _loading->SetState(state.AltBuildingAssetLoadingViewData);
    _playButton->SetState(state.PlayButton);
    _tasksButton->SetState(state.TasksButton);
    _tasksBadge->SetState(state.TasksBadge);
    _comingSoonPanel->SetState(state.ComingSoonPanel);
    // The controller also calls this by itself on each update, so event data must not depend on a
    // full SetState.
    SetEventPanels(state);
}

void PlayScreenWindow::SetEventPanels(const ViewData& state) {
    // The slots stand in the same order as the three states: simple, tiered, festival.
    _eventPanels.SetState(state.SpinnerSimpleEventData, state.SpinnerTieredEventData, state.FestivalExtraRewardData,
                          {*_simpleEventSlot, *_tieredEventSlot, *_festivalExtraRewardsSlot}, *_templates,
                          [this] { InitializeChildren(); });
}
