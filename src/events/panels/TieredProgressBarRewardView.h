#pragma once

#include "events/core/rewards/EventRewardRows.h"

/// The one to four rewards of one tier.
struct TieredProgressBarRewardViewData {
    std::vector<EventPanelCustomRewardViewData> Rewards;
    int RewardCount = 0;

    bool operator==(const TieredProgressBarRewardViewData&) const = default;
};

/// Shows a tier's rewards in the layout for their count: a single row, or a group of two, three or four. Other counts
/// show no layout.
class TieredProgressBarRewardView : public UIView<TieredProgressBarRewardViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<SceneObject> _singleRewardObject{"Single"};
    Child<EventPanelCustomRewardView> _singleReward{"SingleReward"};
    Child<EventPanelCustomRewardGroup> _duoReward{"Duo"};
    Child<EventPanelCustomRewardGroup> _threeReward{"Three"};
    Child<EventPanelCustomRewardGroup> _fourReward{"Four"};
};
