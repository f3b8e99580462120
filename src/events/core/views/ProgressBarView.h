#pragma once

#include "events/core/rewards/EventRewardRows.h"

class EventProgressTweenView;

/// An event's counting bar, with the one to four rewards of its stage in the layout for their count: a single row or
/// a group of two, three or four. Other counts change no reward.
///
///     <Object view="ProgressBarView"> with an `EventProgressTweenView` "Progress", and "Single" (holding an
///     `EventPanelCustomRewardView` "SingleReward"), "Duo", "Three" and "Four" (`EventPanelCustomRewardGroup`s)
class ProgressBarView final : public UIView<ProgressBarViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<EventProgressTweenView> _progressTweenView{"Progress"};
    Child<SceneObject> _singleRewardObject{"Single"};
    Child<EventPanelCustomRewardView> _singleReward{"SingleReward"};
    Child<EventPanelCustomRewardGroup> _duoReward{"Duo"};
    Child<EventPanelCustomRewardGroup> _threeReward{"Three"};
    Child<EventPanelCustomRewardGroup> _fourReward{"Four"};
};
