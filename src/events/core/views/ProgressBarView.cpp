#include "events/core/views/ProgressBarView.h"

#include "events/core/views/EventProgressTweenView.h"

REGISTER_COMPONENT(ProgressBarView);

void ProgressBarView::SetState(const ViewData& state) {
    State = state;
    _progressTweenView->SetState(state.ProgressView);
    _singleRewardObject->SetActive(state.RewardCount == 1);
    _duoReward->Object().SetActive(state.RewardCount == 2);
    _threeReward->Object().SetActive(state.RewardCount == 3);
    _fourReward->Object().SetActive(state.RewardCount == 4);
    switch (state.RewardCount) {
    case 1:
        if (!state.Rewards.empty())
            _singleReward->SetState(state.Rewards.front());
        break;
    case 2: _duoReward->SetState(state.Rewards); break;
    case 3: _threeReward->SetState(state.Rewards); break;
    case 4: _fourReward->SetState(state.Rewards); break;
    default: break;
    }
}
