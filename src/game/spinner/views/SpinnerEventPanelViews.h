#pragma once

#include "events/panels/EventPanelViewData.h"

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
