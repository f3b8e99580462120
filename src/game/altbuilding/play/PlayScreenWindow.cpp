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
    SetEventPanels(state);
}

void PlayScreenWindow::SetEventPanels(const ViewData& state) {
    SetPanelState(_simpleEventPanel, state.SpinnerSimpleEventData, state.SpinnerSimpleEventData.Active,
                  "pieces/SimpleEventPanel", *_simpleEventSlot);
    SetPanelState(_tieredEventPanel, state.SpinnerTieredEventData, state.SpinnerTieredEventData.Active,
                  "pieces/TieredEventPanel", *_tieredEventSlot);
    SetPanelState(_festivalExtraRewards, state.FestivalExtraRewardData, !state.FestivalExtraRewardData.Disabled,
                  "pieces/FestivalExtraRewards", *_festivalExtraRewardsSlot);
}

template <class TView>
void PlayScreenWindow::SetPanelState(Ref<TView>& view, const typename TView::ViewData& state, bool shown,
                                     std::string_view path, SceneObject& slot) {
    if (!view) {
        if (!shown)
            return;
        SceneObject& panel = _templates->Instantiate(path, slot);
        view = panel.RequireComponent<TView>();
        if (SceneObject* progress = panel.FindDeep("EventProgress"))
            EventProgressTransform = progress;
        InitializeChildren();
    }
    view->SetState(state);
}
