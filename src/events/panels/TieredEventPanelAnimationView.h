#pragma once

#include "engine/animation/Tween.h"
#include "events/panels/EventPanelViewData.h"
#include "ui/views/ObjectUIView.h"

class Image;
class Label;
class SignalBus;
class Slider;
class SpinnerGridRewardGroup;

/// The tiered event bar: it runs through its segments one after another, with a pause between them, and fires
/// `AnimateSpinnerTierRewardSignal` for each tier threshold it passes. 750 ms after the last segment its window hears
/// "EVENT_TIERED_PROGRESS_DONE". Without `Animate` it shows the first segment as it starts.
///
///     an `Image` "Fill", a `Slider` "Slider", a `Label` "Amount" inside the object "AmountObject", and a
///     `SpinnerGridRewardGroup` "Rewards" whose entries each have a part "Pop"
class TieredEventPanelAnimationView final : public ObjectUIView<TieredEventPanelAnimationViewData> {
public:
    static constexpr const char* EventRewardDone = "EVENT_TIERED_PROGRESS_DONE";

    void AnimateTieredProgressBar();
    void OnProgressUpdate(float value, const EventTierAnim& tierAnim);
    void CheckNextTierAnimation();
    void TryStartTieredAnimation();
    void TryEndTieredAnimation();
    void ResetSequence();
    void ResetRewardVisuals();

private:
    void Configure(const Markup& markup) override;
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void ShowStart(const EventTierAnim& segment);
    void ShowFraction(float fraction, int64_t points, const EventTierAnim& segment);

    Child<Image> _fillBar{"Fill"};
    Child<Slider> _slider{"Slider"};
    Child<Label> _currentSliderAmount{"Amount"};
    Child<SceneObject> _sliderAmountObject{"AmountObject"};
    Child<SpinnerGridRewardGroup> _rewardItems{"Rewards"};
    std::vector<Ref<SceneObject>> _rewardTransforms;
    Inject<SignalBus> _signals;
    Ref<IUIWindow> _window;
    Tween _sequence;
    /// The pause before the next segment, or before the end is told.
    Tween _pause;
    float _progressDuration = 1.5f;
    int _tiersReached = 0;
    std::vector<EventTierAnim> _anims;
};
