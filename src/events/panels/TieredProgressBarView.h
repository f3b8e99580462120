#pragma once

#include "events/core/rewards/EventRewardRowData.h"
#include "events/panels/SpinnerGridRewardEntry.h"

class Image;
class Label;
class ProgressBarView;
class Slider;

struct TieredProgressBarViewData {
    bool TieredBar = false;
    std::vector<SpinnerGridRewardEntryViewData> RewardItems;
    ProgressBarViewData SimpleData;
    /// From 0 to 1 along the current tier.
    float TieredPercentage = 0;
    int CurrentPoints = 0;
    int MaxPoints = 0;
    int MinPoints = 0;

    bool operator==(const TieredProgressBarViewData&) const = default;
};

/// The festival window's bar: a counting bar with its stage's rewards, or a tier's slider with the tier's rewards
/// standing along it.
///
///     "SimpleBar" holding a `ProgressBarView` "Bar"; "TieredBar" holding an `Image` "TierFill", a `Slider` "Slider",
///     a `Label` "Amount" inside "AmountObject" and a `SpinnerGridRewardGroup` "Rewards"
class TieredProgressBarView final : public UIView<TieredProgressBarViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<SpinnerGridRewardGroup> _rewardItems{"Rewards"};
    Child<Image> _fillBar{"TierFill"};
    Child<Slider> _slider{"Slider"};
    Child<Label> _currentSliderAmount{"Amount"};
    Child<SceneObject> _sliderAmountObject{"AmountObject"};
    Child<ProgressBarView> _progressBar{"Bar"};
    Child<SceneObject> _simpleBar{"SimpleBar"};
    Child<SceneObject> _tieredBar{"TieredBar"};
};
