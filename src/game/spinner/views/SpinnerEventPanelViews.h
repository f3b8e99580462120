#pragma once

#include "events/festival/FestivalViewData.h"
#include "events/panels/EventPanelViewData.h"

#include <functional>
#include <string_view>

class FestivalExtraRewardPanelView;
class Templates;

// The two event panels beside a main mechanic (their states are in EventPanelViewData.h). They act when their state
// is set: the panel shows while it is active, and only then are its parts given their states.

class SpinnerSimpleEventPanelView : public UIView<SpinnerSimpleEventPanelViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<SceneObject> _panel{"Panel"};
    Child<ISetState<EventPanelVisualViewData>> _visuals{"Visuals"};
    Child<ISetState<EventPanelAnimationViewData>> _progress{"Progress"};
    Child<ISetState<EventPanelRewardPanelViewData>> _rewards{"Rewards"};
    Child<ISetState<EventPanelAddOnInfoViewData>> _addOnInfo{"AddOnInfo"};
};

class SpinnerTieredEventPanelView : public UIView<SpinnerTieredEventPanelViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<SceneObject> _panel{"Panel"};
    Child<ISetState<EventPanelVisualViewData>> _visuals{"Visuals"};
    Child<ISetState<std::shared_ptr<TieredEventPanelAnimationViewData>>> _progress{"Progress"};
};

/// The event panels beside a main mechanic's screen: each is made from its template in its slot the first time that it
/// is to show, and then follows its state.
class MechanicEventPanels {
public:
    struct Slots {
        SceneObject& Simple;
        SceneObject& Tiered;
        SceneObject& Festival;
    };

    /// `bind` binds the window's children anew after a panel is made.
    void SetState(const SpinnerSimpleEventPanelViewData& simple, const SpinnerTieredEventPanelViewData& tiered,
                  const FestivalExtraRewardPanelViewData& festival, const Slots& slots, Templates& templates,
                  const std::function<void()>& bind);
    /// The length of the tiered event bar, along which its rewards stand; 0 until the bar is first shown.
    float ProgressWidth() const { return EventProgressTransform ? EventProgressTransform->Size().X : 0; }

    /// The rectangle whose width is the length of the tiered event bar.
    Ref<SceneObject> EventProgressTransform;

private:
    template <class TView>
    void SetPanelState(Ref<TView>& view, const typename TView::ViewData& state, bool shown, std::string_view path,
                       SceneObject& slot, Templates& templates, const std::function<void()>& bind);

    Ref<SpinnerSimpleEventPanelView> _simple;
    Ref<SpinnerTieredEventPanelView> _tiered;
    Ref<FestivalExtraRewardPanelView> _festival;
};
