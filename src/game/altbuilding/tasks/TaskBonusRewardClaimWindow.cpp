/*
 * Shows the rewards and their box. A tap only sends an event; the box bursts open once the
 * controller answers with Claim set.
 */
#include "game/altbuilding/tasks/TaskBonusRewardClaimWindow.h"

#include "engine/animation/Animator.h"
#include "game/altbuilding/tasks/ChapterProgressViews.h"
#include "game/altbuilding/tasks/TaskBonusRewardClaimController.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(TaskBonusRewardView);
REGISTER_COMPONENT(TaskBonusRewardClaimWindow);

TaskBonusRewardView::TaskBonusRewardView() = default;

void TaskBonusRewardView::OnCreated() {
    _open->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventOpen); });
}

void TaskBonusRewardView::Render() {
    // A trigger starts an action rather than holding a state, so each draw with Claim on sets it
    // again.
    if (State.Claim)
        _animator->SetTrigger("Claim");
    ShowBonusBox(*_box, State.RewardId);
}

void TaskBonusRewardClaimWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.RewardData);
    _box->SetState(state.RewardClaimData);
}
