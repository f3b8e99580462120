#pragma once

#include "events/panels/EventPanelViewData.h"

// The two event panels beside a main mechanic. They act when their state is set: the panel shows while it is
// active, and only then are its parts given their states.

struct SpinnerSimpleEventPanelViewData {
    bool Active = false;
    EventPanelVisualViewData SimpleVisuals;
    EventPanelAnimationViewData SimpleEventData;
    EventPanelRewardPanelViewData SimpleRewardData;
    EventPanelAddOnInfoViewData AddOnInfoData;

    bool operator==(const SpinnerSimpleEventPanelViewData&) const = default;
};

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

struct SpinnerTieredEventPanelViewData {
    bool Active = false;
    EventPanelVisualViewData TieredVisuals;
    std::shared_ptr<TieredEventPanelAnimationViewData> TieredEventData;

    bool operator==(const SpinnerTieredEventPanelViewData&) const = default;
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
