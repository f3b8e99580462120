#pragma once

#include "engine/animation/Tween.h"
#include "events/panels/TieredProgressBarRewardView.h"

class SignalBus;
struct AnimateSpinnerTierRewardSignal;

struct SpinnerGridRewardEntryViewData {
    /// The tier threshold that the entry stands for.
    int Index = 0;
    TieredProgressBarRewardViewData Data;
    /// Where it stands along the bar.
    float Position = 0;
    bool Reached = false;
    bool HasRewards = false;

    bool operator==(const SpinnerGridRewardEntryViewData&) const = default;
};

/// One tier's rewards beside the tiered bar. It hides its panel once the tier is reached, and swells when the bar's
/// animation passes its threshold.
class SpinnerGridRewardEntry : public UIView<SpinnerGridRewardEntryViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void OnDisable() override;
    void Render() override;
    void OnTierReached(const AnimateSpinnerTierRewardSignal& signal);

    Child<TieredProgressBarRewardView> _rewards;
    Child<SceneObject> _anchor{"Anchor"};
    Child<SceneObject> _animatedTransform{"Pop"};
    Child<SceneObject> _rewardPanel{"Panel"};
    Inject<SignalBus> _signals;
    Tween _sequence;
};

class SpinnerGridRewardGroup : public UIGroupView<SpinnerGridRewardEntryViewData> {};
