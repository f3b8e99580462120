/*
 * Declares what a reward window and its items are drawn from: the controller type is paired with
 * view data that carries the items, and ListMode tells which form the rewards take, the pair or
 * the list.
 */
#pragma once

#include "economy/rewards/TournamentRewardItem.h"
#include "ui/windows/WiredWindow.h"

class LayoutGroup;

struct ReturningRewardViewData {
    std::vector<TournamentRewardItemViewData> ItemData;
    /// One item for each reward, in place of the pair of coins and lives.
    bool ListMode = false;
};

class ReturningRewardWindow final : public WiredWindow<class ReturningRewardController, ReturningRewardViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<TournamentRewardGroup> _pair{"Pair"};
    Child<TournamentRewardGroup> _list{"List"};
    Child<SceneObject> _collect{"Collect"};
    Child<LayoutGroup> _content{"Panel"};
};

struct ReturningRewardItemViewData {
    int64_t Amount = 0;
    bool Disabled = false;

    // The default compares both fields, and one added later is included by itself.
    bool operator==(const ReturningRewardItemViewData&) const = default;
};

class ReturningRewardItem final : public UIView<ReturningRewardItemViewData> {
    void Render() override;
    Child<Label> _amount;
};
