/*
 * Shows progress towards a goal as a partly filled ring with the count and goal in text. A change
 * first runs the fill over time through `RunFill`, and `ShowCount` then writes the text and
 * records the count. `SetCount` starts from that recorded count, so `SetInitialCount` has to come
 * before it.
 */
#include "game/match/badges/MatchSpecialBadgeView.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/async/EachFrame.h"
#include "engine/base/Format.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/panels/AnimatorWaits.h"

REGISTER_COMPONENT(MatchSpecialBadgeView);

namespace {

/// The ring's two ends are hidden behind the count.
float BadgeFill(int count, int goal) {
    // Maps progress onto 0.08 to 0.92 of the circle: 5 of 10 gives 0.5 * 0.84 + 0.08 = 0.5, and 10
    // of 10 gives 0.92.
    return InverseLerp(0, static_cast<float>(goal), static_cast<float>(count)) * 0.84f + 0.08f;
}

} // namespace

MatchSpecialBadgeView::MatchSpecialBadgeView() = default;

void MatchSpecialBadgeView::SetInitialCount(int count, int goal) {
    _maxAmount = goal;
    Fillamount->SetFillAmount(BadgeFill(count, goal));
    ShowCount(count, goal);
}

Async<> MatchSpecialBadgeView::SetCount(int count, int goal, float duration) {
    _maxAmount = goal;
    _animator->SetTrigger("Add");
    // `_currentAmount` still holds the count shown last, and both ends are measured against the
    // new goal.
    co_await RunFill(BadgeFill(_currentAmount, goal), BadgeFill(count, goal), duration);
    ShowCount(count, _maxAmount);
}

Async<> MatchSpecialBadgeView::AnimateFull() {
    return PlayTrigger(*this, _animator.Get(), "Activate");
}

Async<> MatchSpecialBadgeView::ResetCount(int newGoal, float duration) {
    co_await RunFill(1, 0, duration);
    ShowCount(0, newGoal);
}

Async<> MatchSpecialBadgeView::AddVisual(Vec2 start, AnimationCurve curve) {
    SceneObject& marker = TakeMarker();
    marker.SetActive(true);
    // The marker's clip sets how long the flight lasts, while `curve` sets how far along it is: 0
    // is `start`, 1 the badge's middle.
    co_await EachFrame(*this, marker.RequireComponent<Animator>().CurrentState().Length,
                       [&](float elapsed) { marker.SetAnchoredPosition(Lerp(start, {}, curve.Evaluate(elapsed))); });
    marker.SetActive(false);
}

SceneObject& MatchSpecialBadgeView::TakeMarker() {
    // Being active is what marks a marker as taken, so the caller must activate it before asking
    // for another. The list grows only when all are in flight.
    for (const auto& marker : _addStates)
        if (!marker->IsActiveSelf())
            return *marker;
    return *_addStates.emplace_back(Templates::Clone(*_addObject, Object()));
}

Async<> MatchSpecialBadgeView::RunFill(float from, float to, float duration) {
    return EachFrame(*this, duration, [=, this](float elapsed) {
        // A duration of 0 goes straight to `to`, which also avoids dividing by zero.
        Fillamount->SetFillAmount(elapsed < duration ? Lerp(from, to, elapsed / duration) : to);
    });
}

void MatchSpecialBadgeView::ShowCount(int count, int goal) {
    _currentAmount = count;
    Count->SetText(Format("{} / {}", count, goal));
}
