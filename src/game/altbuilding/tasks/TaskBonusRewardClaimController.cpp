/*
 * Claims waiting bonus rewards and presents them in a box that opens by a tap or by itself after a
 * delay. The rewards are claimed as the window opens, so the box only reveals what has already
 * been paid. Closing releases the frozen counters, lets further popups and a queued story follow,
 * and signals that the rewards are claimed.
 */
#include "game/altbuilding/tasks/TaskBonusRewardClaimController.h"

#include "economy/CurrencyTweens.h"
#include "economy/rewards/RewardService.h"
#include "engine/async/Wait.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/story/StoryService.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TaskBonusRewardClaimController);
REGISTER_WINDOW_KIND(TaskBonusRewardClaim, {.SubPopup = true});

void TaskBonusRewardClaimController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong
    // parameters just dismiss the popup.
    const auto* claims = std::any_cast<std::vector<TaskBonusRewardData>>(&parameters);
    if (!claims)
        return Dismiss();
    _rewardData = *claims;
    WiredController::Open(parameters);
}

void TaskBonusRewardClaimController::OnWindowBound() {
    On("CLOSE", &TaskBonusRewardClaimController::ClosePopup);
    On(TaskBonusRewardView::EventOpen, &TaskBonusRewardClaimController::OnOpenPrize);
}

void TaskBonusRewardClaimController::OnOpen() {
    // Both flags are reset on each opening, or a second showing would ignore its taps and its
    // close button.
    _done = _openedOnce = false;
    // Must come before the claim below, so that the counters hold their old values until the popup
    // closes.
    FreezeCounters(true);
    _state.RewardData =
        RewardService::CreateRewardViewDatas(_rewardService->ClaimAltTaskBonusRewards(_rewardData), false);
    // One box stands for all the claims, with the picture of the last one.
    _state.RewardClaimData = {.RewardId = _rewardData.empty() ? 0 : _rewardData.back().RewardIndex};
    SetState(_state);
    _autoOpen = OpenByItself();
}

Async<> TaskBonusRewardClaimController::OpenByItself() {
    co_await Delay(AUTO_OPEN_DELAY);
    OnOpenPrize();
}

void TaskBonusRewardClaimController::OnOpenPrize() {
    // A tap and the timer both end up here, and only the first of them opens the box.
    if (std::exchange(_openedOnce, true))
        return;
    _state.RewardClaimData.Claim = true;
    SetState(_state);
}

Async<> TaskBonusRewardClaimController::ClosePopup() {
    if (std::exchange(_done, true))
        co_return;
    // Cleared before the state is sent again, as the box view sets its trigger whenever it is
    // drawn with Claim on.
    _state.RewardClaimData.Claim = false;
    SetState(_state);
    co_await Delay(0.75);
    Dismiss();
}

void TaskBonusRewardClaimController::OnClose() {
    // Stops a timer that has not yet run out, which would otherwise open the box of a closed
    // popup.
    _autoOpen.Cancel();
    FreezeCounters(false);
    _popups->CheckAdditionalPopups();
    if (_storyService->HasStoryQueued())
        ShowQueuedStory();
    _signal->Fire<TaskBonusRewardsClaimedSignal>();
}

/// The story window gives the lock back.
Async<> TaskBonusRewardClaimController::ShowQueuedStory() {
    _mutex->Acquire("TaskBonusRewardClaim", 30);
    co_await Delay(1);
    // A task that was started meanwhile has opened that window itself, and the lock may be the task's by now.
    if (!_storyService->StoryInProgress())
        _storyService->DequeueStory();
}

void TaskBonusRewardClaimController::FreezeCounters(bool freeze) {
    _currencyTweens->FreezeCoins(freeze);
    _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, freeze);
}
