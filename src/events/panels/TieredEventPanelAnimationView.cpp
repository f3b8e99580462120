/*
 * Plays the tiered bar one segment at a time from a private copy of the state's segments. Each
 * segment runs a value tween that moves the bar and signals the thresholds it passes; a pause then
 * leads to the next segment, or to the EventRewardDone event after the last. Without Animate, the
 * first segment is shown standing at its start.
 */
#include "events/panels/TieredEventPanelAnimationView.h"

#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Slider.h"
#include "events/panels/EventPanelSignals.h"
#include "events/panels/SpinnerGridRewardEntry.h"
#include "ui/events/UIEventDispatcher.h"

REGISTER_COMPONENT(TieredEventPanelAnimationView);

namespace {

/// Where points stand along a segment; a segment without points counts as empty.
float FractionOf(double points, const EventTierAnim& segment) {
    // 130 points in a segment from 100 to 250 give 30 / 150 = 0.2.
    const double size = static_cast<double>(segment.Max - segment.Min);
    return size > 0 ? static_cast<float>((points - static_cast<double>(segment.Min)) / size) : 0;
}

} // namespace

void TieredEventPanelAnimationView::Configure(const Markup& markup) {
    // The duration holds for one segment, however many points it covers.
    markup.Read("duration", _progressDuration);
}

void TieredEventPanelAnimationView::DoSetUp(IUIWindow& window) {
    _window = window;
    // Collects the objects that the reward entries swell, so that their scale can be reset between
    // segments.
    for (const Ref<UIViewBase>& entry : _rewardItems->Elements())
        if (SceneObject* pop = entry->Object().FindDeep("Pop"))
            _rewardTransforms.emplace_back(pop);
}

void TieredEventPanelAnimationView::Render() {
    // The segments are taken off this copy as they play, which leaves the state itself whole.
    _anims = State->EventTierAnims;
    if (State->Animate)
        AnimateTieredProgressBar();
    else if (!_anims.empty())
        ShowStart(_anims.front());
}

void TieredEventPanelAnimationView::ShowStart(const EventTierAnim& segment) {
    ResetRewardVisuals();
    _rewardItems->SetState(segment.RewardItems);
    ShowFraction(FractionOf(static_cast<double>(segment.AnimateFrom), segment), segment.AnimateFrom, segment);
}

void TieredEventPanelAnimationView::ShowFraction(float fraction, int64_t points, const EventTierAnim& segment) {
    _fillBar->SetFillAmount(fraction);
    _slider->SetValueWithoutNotify(fraction);
    // The text counts within the tier: 130 points in a segment from 100 to 250 read "30/150".
    _currentSliderAmount->SetText(Format("{}/{}", points - segment.Min, segment.Max - segment.Min));
    _sliderAmountObject->SetActive(true);
}

void TieredEventPanelAnimationView::AnimateTieredProgressBar() {
    if (_anims.empty())
        return;
    // Copied before the erase, which would invalidate a reference, and captured by value because
    // the tween outlives this call.
    const EventTierAnim segment = _anims.front();
    _anims.erase(_anims.begin());
    ResetSequence();
    ResetRewardVisuals();
    ShowStart(segment);
    // Thresholds reached before the start are skipped, so their rewards do not swell again.
    _tiersReached = segment.TiersReached;
    _sequence = Tween(this, Motion::Value(static_cast<float>(segment.AnimateFrom),
                                          static_cast<float>(segment.AnimateTo), _progressDuration,
                                          [this, segment](float value) { OnProgressUpdate(value, segment); }))
                    .OnComplete([this] { CheckNextTierAnimation(); });
}

void TieredEventPanelAnimationView::OnProgressUpdate(float value, const EventTierAnim& tierAnim) {
    const float fraction = FractionOf(value, tierAnim);
    ShowFraction(fraction, static_cast<int64_t>(value), tierAnim);
    for (int i = 0; i < static_cast<int>(tierAnim.Thresholds.size()); ++i) {
        // Each threshold signals once. With thresholds 0.2, 0.5 and 1 and one already reached, a
        // fraction of 0.5 fires index 1 and raises the count to 2. A step that crosses two
        // thresholds fires both, which relies on their ascending order.
        if (fraction >= tierAnim.Thresholds[i] && i >= _tiersReached) {
            ++_tiersReached;
            _signals->Fire(AnimateSpinnerTierRewardSignal{.Index = i});
        }
    }
}

void TieredEventPanelAnimationView::CheckNextTierAnimation() {
    if (_anims.empty())
        TryEndTieredAnimation();
    else
        TryStartTieredAnimation();
}

void TieredEventPanelAnimationView::TryStartTieredAnimation() {
    _pause = Tween(this).AppendInterval(0.5f).AppendCallback([this] { AnimateTieredProgressBar(); });
}

void TieredEventPanelAnimationView::TryEndTieredAnimation() {
    _pause = Tween(this).AppendInterval(0.75f).AppendCallback([this] {
        ResetSequence();
        // The window is checked when the pause ends, not when it starts.
        if (_window)
            _window->EventDispatcher().Dispatch({std::any(), "", EventRewardDone});
    });
}

/// Kills the running segment without completing it; the next one starts a sequence of its own.
void TieredEventPanelAnimationView::ResetSequence() {
    _sequence.Kill();
    _sequence = {};
}

void TieredEventPanelAnimationView::ResetRewardVisuals() {
    // A swell cut short could leave an entry at an odd size, so each goes back to its full scale.
    for (const Ref<SceneObject>& transform : _rewardTransforms)
        if (transform)
            transform->SetScale({1, 1, 1});
}
