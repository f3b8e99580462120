/*
 * Fills the event panels beside a main mechanic, and makes each from its template when it is first
 * needed. MechanicEventPanels::SetState sends three states through SetPanelState, which makes a
 * missing panel, has it bound and then sets its state. A panel once made is kept, and its later
 * states show or hide it.
 */
#include "game/spinner/views/SpinnerEventPanelViews.h"

#include "engine/scene/Templates.h"
#include "events/festival/FestivalViews.h"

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
        // The data is a shared pointer and may be null; the bar is then left with what it had.
        if (state.TieredEventData)
            _progress->SetState(state.TieredEventData);
    }
    State = state;
}

void MechanicEventPanels::SetState(const SpinnerSimpleEventPanelViewData& simple,
                                   const SpinnerTieredEventPanelViewData& tiered,
                                   const FestivalExtraRewardPanelViewData& festival, const Slots& slots,
                                   Templates& templates, const std::function<void()>& bind) {
    SetPanelState(_simple, simple, simple.Active, "pieces/SimpleEventPanel", slots.Simple, templates, bind);
    SetPanelState(_tiered, tiered, tiered.Active, "pieces/TieredEventPanel", slots.Tiered, templates, bind);
    // This state carries the opposite flag, Disabled, so it is negated to say whether the panel
    // shows.
    SetPanelState(_festival, festival, !festival.Disabled, "pieces/FestivalExtraRewards", slots.Festival, templates,
                  bind);
}

template <class TView>
void MechanicEventPanels::SetPanelState(Ref<TView>& view, const typename TView::ViewData& state, bool shown,
                                        std::string_view path, SceneObject& slot, Templates& templates,
                                        const std::function<void()>& bind) {
    if (!view) {
        // Only a panel not yet made is skipped. One that exists gets its inactive state too, since
        // that is what hides it.
        if (!shown)
            return;
        SceneObject& panel = templates.Instantiate(path, slot);
        view = panel.RequireComponent<TView>();
        // A panel without this node leaves the stored rectangle unchanged.
        if (SceneObject* progress = panel.FindDeep("EventProgress"))
            EventProgressTransform = progress;
        // Has to come before SetState, which reaches through the new view's children.
        bind();
    }
    view->SetState(state);
}
