#include "game/spinner/views/SpinnerEventPanelViews.h"

REGISTER_COMPONENT(SpinnerSimpleEventPanelView);
REGISTER_COMPONENT(SpinnerTieredEventPanelView);

void SpinnerSimpleEventPanelView::SetState(const ViewData& state) {
    _panel->SetActive(state.Active);
    if (state.Active) {
        _visuals->SetState(state.SimpleVisuals);
        _progress->SetState(state.SimpleEventData);
        _rewards->SetState(state.SimpleRewardData);
        _addOnInfo->SetState(state.AddOnInfoData);
    }
    State = state;
}

void SpinnerTieredEventPanelView::SetState(const ViewData& state) {
    _panel->SetActive(state.Active);
    if (state.Active) {
        _visuals->SetState(state.TieredVisuals);
        if (state.TieredEventData)
            _progress->SetState(state.TieredEventData);
    }
    State = state;
}
