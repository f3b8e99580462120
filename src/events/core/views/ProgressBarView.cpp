/*
 * Hands one state on to the counting bar and the reward layout, which draw themselves, so `Render`
 * has nothing to do.
 */
#include "events/core/views/ProgressBarView.h"

#include "events/core/views/EventProgressTweenView.h"
#include "events/panels/TieredProgressBarRewardView.h"

REGISTER_COMPONENT(ProgressBarView);

void ProgressBarView::SetState(const ViewData& state) {
    State = state;
    _progressTweenView->SetState(state.ProgressView);
    _rewards->SetState({.Rewards = state.Rewards, .RewardCount = state.RewardCount});
}
