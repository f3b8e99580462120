#pragma once

#include "events/core/rewards/EventRewardRows.h"

class EventProgressTweenView;
class TieredProgressBarRewardView;

/// An event's counting bar, with the one to four rewards of its stage in the layout for their count, as a tier's
/// rewards are shown.
///
///     <Object view="ProgressBarView"> with an `EventProgressTweenView` "Progress" and a `TieredProgressBarRewardView`
///     "Rewards"
class ProgressBarView final : public UIView<ProgressBarViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<EventProgressTweenView> _progressTweenView{"Progress"};
    Child<TieredProgressBarRewardView> _rewards{"Rewards"};
};
