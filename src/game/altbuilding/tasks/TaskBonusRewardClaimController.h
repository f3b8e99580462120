/*
 * Declares the controller that holds the claims, the view state and the guards for one showing of
 * the bonus box. Open stores the claims, OnOpen turns them into view data, and later steps change
 * only the claim flag.
 */
#pragma once

#include "game/altbuilding/tasks/TaskBonusRewardClaimWindow.h"
#include "net/records/TaskBonusRewardData.h"
#include "ui/windows/WiredController.h"

class AltRewardService;
class CurrencyTweens;
class InfoMsngrService;
class InteractionMutex;
class StoryService;

/// Pays the bonus rewards that are waiting as it opens, and shows them coming out of a box.
class TaskBonusRewardClaimController final : public WiredController<TaskBonusRewardClaimViewData> {
public:
    static constexpr float AUTO_OPEN_DELAY = 2;

    /// Takes a `std::vector<TaskBonusRewardData>`.
    void Open(const std::any& parameters) override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TaskBonusRewardClaim; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    Async<> OpenByItself();
    void OnOpenPrize();
    Async<> ClosePopup();
    Async<> ShowQueuedStory();
    void FreezeCounters(bool freeze);

    Inject<AltRewardService> _rewardService;
    Inject<StoryService> _storyService;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<InfoMsngrService> _popups;
    Inject<InteractionMutex> _mutex;
    // Copied out of the parameters in Open, because OnOpen receives none.
    std::vector<TaskBonusRewardData> _rewardData;
    // Kept between calls, since each change sends the whole state and the rewards must still be in
    // it.
    TaskBonusRewardClaimViewData _state;
    // Held so that OnClose can cancel the wait.
    Async<> _autoOpen;
    bool _openedOnce = false;
    bool _done = false;
};
