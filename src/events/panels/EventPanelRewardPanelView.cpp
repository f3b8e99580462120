/*
 * Shows a stage's rewards in the one layout that fits their count, with the add-on's rewards and
 * remaining time, and in a second view explains the add-on. Both override `SetState` to choose and
 * fill their child views, and leave the time labels to `Render`. Button presses go out with the
 * view's state attached.
 */
#include "events/panels/EventPanelRewardPanelView.h"

#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(EventPanelRewardPanelView);
REGISTER_COMPONENT(EventPanelAddOnInfoView);

void EventPanelRewardPanelView::DoSetUp(IUIWindow& window) {
    // A callable rather than a value, so that a press sends the state of that moment, not the one
    // at set-up.
    const auto data = [this] { return std::any(State); };
    UIViewExtensions::TrySubscribe(_openFromSingle.Get(), EventOpenInfoPressed, data, "");
    UIViewExtensions::TrySubscribe(_openFromMulti.Get(), EventOpenInfoPressed, data, "");
}

void EventPanelRewardPanelView::SetState(const ViewData& state) {
    // Compared before the base call, which replaces the old state these tests need.
    const bool newLayout = !_hasLayout || state.RewardCount != State.RewardCount || state.SmallIcon != State.SmallIcon;
    UIView::SetState(state);
    if (newLayout) {
        _hasLayout = true;
        _singleRewardObject->SetActive(state.RewardCount == 1);
        _duoReward->Object().SetActive(state.RewardCount == 2);
        // Three rewards have two layouts: with `SmallIcon` set "ThreeSmall" shows, otherwise
        // "ThreeFull".
        _threeRewardSmall->Object().SetActive(state.RewardCount == 3 && state.SmallIcon);
        _threeRewardFull->Object().SetActive(state.RewardCount == 3 && !state.SmallIcon);
        _fourReward->Object().SetActive(state.RewardCount == 4);
        _singleBackground->SetActive(!state.SingleAddOnRewardData.Disabled);
        const bool multi = state.MultiAddOnRewardData.size() >= 2;
        _multiBackground->SetActive(multi);
        _multiAddOnReward->SetActive(multi);
    }
    _singleAddOnReward->SetState(state.SingleAddOnRewardData);
    _multiAddOnReward->SetState(state.MultiAddOnRewardData);
    switch (state.RewardCount) {
    case 1:
        if (!state.Rewards.empty())
            _singleReward->SetState(state.Rewards.front());
        break;
    case 2: _duoReward->SetState(state.Rewards); break;
    case 3: (state.SmallIcon ? _threeRewardSmall : _threeRewardFull)->SetState(state.Rewards); break;
    case 4: _fourReward->SetState(state.Rewards); break;
    // A count outside 1 to 4, such as 0 or 5, fills no layout, and the switches above have hidden
    // all five.
    default: break;
    }
}

void EventPanelRewardPanelView::Render() {
    _singleTimeLeft->SetText(State.TimeLeft);
    _multiTimeLeft->SetText(State.TimeLeft);
}

void EventPanelAddOnInfoView::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_closeButton.Get(), EventClosePressed, [this] { return std::any(State); }, "");
}

void EventPanelAddOnInfoView::SetState(const ViewData& state) {
    // An empty list leaves the groups as they were; the time still updates through the base call.
    if (!state.RewardData.empty()) {
        const size_t rows = state.RewardData.size();
        (rows < 2 ? _singleRewardGroup : _multiRewardGroup)->SetState(state.RewardData);
        _singleReward->SetActive(rows == 1);
        _multiReward->SetActive(rows > 1);
    }
    UIView::SetState(state);
}

void EventPanelAddOnInfoView::Render() {
    _timeLeft->SetText(State.TimeLeft);
}
