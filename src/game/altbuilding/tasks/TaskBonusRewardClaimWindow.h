/*
 * Defines the bonus box and the window that shows it beside the list of rewards. One view data
 * struct carries both parts, so the controller updates them together.
 */
#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
class KilnStoreView;

struct TaskBonusRewardViewData {
    // Turned on to open the box and off again before the popup closes.
    bool Claim = false;
    // Picks the closed box's picture; ShowBonusBox wraps larger values around its ten pictures.
    int RewardId = 0;
    bool Disabled = false;
};

/// A box that bursts open, by its animator's trigger "Claim".
class TaskBonusRewardView final : public UIView<TaskBonusRewardViewData> {
public:
    static constexpr const char* EventOpen = "BONUS_PRIZE_OPEN";

    TaskBonusRewardView();

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _open{"Box"};
    Child<KilnStoreView> _box;
    Child<Animator> _animator;
};

struct TaskBonusRewardClaimViewData {
    std::vector<TournamentRewardItemViewData> RewardData;
    TaskBonusRewardViewData RewardClaimData;
};

class TaskBonusRewardClaimWindow final
    : public WiredWindow<class TaskBonusRewardClaimController, TaskBonusRewardClaimViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewards;
    Child<TaskBonusRewardView> _box;
};
