/*
 * Places one tier's rewards along the bar and makes them swell when the signal for their index
 * arrives.
 */
#include "events/panels/SpinnerGridRewardEntry.h"

#include "engine/di/SignalBus.h"
#include "events/panels/EventPanelSignals.h"

REGISTER_COMPONENT(SpinnerGridRewardEntry);
REGISTER_COMPONENT(SpinnerGridRewardGroup);

void SpinnerGridRewardEntry::SetState(const ViewData& state) {
    _rewards->SetState(state.Data);
    UIView::SetState(state);
}

void SpinnerGridRewardEntry::DoSetUp(IUIWindow& window) {
    _signals->Subscribe<AnimateSpinnerTierRewardSignal>(this, &SpinnerGridRewardEntry::OnTierReached);
}

void SpinnerGridRewardEntry::Render() {
    const Vec2 position = _anchor->AnchoredPosition();
    // Only the horizontal position comes from the state; the height stays as the scene has it.
    _anchor->SetAnchoredPosition({State.Position, position.Y});
    // A tier without rewards has no bubble: it would stand empty over the bar.
    _rewardPanel->SetActive(!State.Reached && State.HasRewards);
}

void SpinnerGridRewardEntry::OnTierReached(const AnimateSpinnerTierRewardSignal& signal) {
    // Every subscribed entry hears the signal, so each picks out its own index. State.Reached does
    // not change here, so the panel stays visible through the swell.
    if (signal.Index != State.Index || !State.HasRewards)
        return;
    // Ends an earlier swell first, so that two tweens do not drive the same scale.
    _sequence.Kill();
    _sequence = Tween(this, Motion::PunchScale(*_animatedTransform, 0.5f, 0.5f, 3));
}

void SpinnerGridRewardEntry::OnDisable() {
    _sequence.Kill();
    _sequence = {};
    UIView::OnDisable();
}
