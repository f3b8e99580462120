#pragma once

#include "events/panels/EventPanelViewData.h"

class Button;
class Label;

/// The rewards of the next stage in the layout for their count, and beside them the add-on's rewards with its time.
/// Its buttons send "OPEN ADD-ON INFO".
///
///     "Single" (with an `EventPanelCustomRewardView` "SingleReward"), "Duo", "ThreeSmall", "ThreeFull", "Four"
///     (`EventPanelCustomRewardGroup`s); "SingleAddOn" (`EventPanelRewardView`), "MultiAddOn"
///     (`EventPanelRewardGroup`); the backgrounds "SingleBackground" and "MultiBackground" with the `Label`s
///     "SingleTimeLeft" and "MultiTimeLeft" and the `Button`s "OpenFromSingle" and "OpenFromMulti"
class EventPanelRewardPanelView final : public UIView<EventPanelRewardPanelViewData> {
public:
    static constexpr const char* EventOpenInfoPressed = "OPEN ADD-ON INFO";

    void SetState(const ViewData& state) override;

    static bool RewardsEqual(const EventPanelCustomRewardViewData& x, const EventPanelCustomRewardViewData& y) {
        return x.Amount == y.Amount && x.Disabled == y.Disabled && x.Type == y.Type;
    }
    static bool AddonComparer(const EventPanelRewardViewData& x, const EventPanelRewardViewData& y) {
        return x.Amount == y.Amount && x.Disabled == y.Disabled;
    }

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<SceneObject> _singleRewardObject{"Single"};
    Child<EventPanelCustomRewardView> _singleReward{"SingleReward"};
    Child<EventPanelCustomRewardGroup> _duoReward{"Duo"};
    Child<EventPanelCustomRewardGroup> _threeRewardSmall{"ThreeSmall"};
    Child<EventPanelCustomRewardGroup> _threeRewardFull{"ThreeFull"};
    Child<EventPanelCustomRewardGroup> _fourReward{"Four"};
    Child<EventPanelRewardView> _singleAddOnReward{"SingleAddOn"};
    Child<EventPanelRewardGroup> _multiAddOnReward{"MultiAddOn"};
    Child<SceneObject> _singleBackground{"SingleBackground"};
    Child<SceneObject> _multiBackground{"MultiBackground"};
    Child<Label> _singleTimeLeft{"SingleTimeLeft"};
    Child<Label> _multiTimeLeft{"MultiTimeLeft"};
    Child<Button> _openFromSingle{"OpenFromSingle"};
    Child<Button> _openFromMulti{"OpenFromMulti"};
    bool _hasLayout = false;
};

/// The panel that explains the add-on: its rewards, alone or as a group, and its time. Its button sends
/// "CLOSE ADD-ON INFO".
///
///     "SingleReward" and "MultiReward" objects holding the `EventPanelRewardGroup`s "SingleGroup" and "MultiGroup",
///     a `Label` "TimeLeft" and a `Button` "Close"
class EventPanelAddOnInfoView final : public UIView<EventPanelAddOnInfoViewData> {
public:
    static constexpr const char* EventClosePressed = "CLOSE ADD-ON INFO";

    void SetState(const ViewData& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<EventPanelRewardGroup> _singleRewardGroup{"SingleGroup"};
    Child<EventPanelRewardGroup> _multiRewardGroup{"MultiGroup"};
    Child<Label> _timeLeft{"TimeLeft"};
    Child<Button> _closeButton{"Close"};
    Child<SceneObject> _singleReward{"SingleReward"};
    Child<SceneObject> _multiReward{"MultiReward"};
};
