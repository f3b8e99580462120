/*
 * Moves a scroll view along a tween, one step a frame. Play starts it from time 0, Update eases
 * the view towards the curve's value and stops it on arrival. The caller sets the tween's start
 * and end values itself.
 */
#include "shell/sections/SectionAnimation.h"

#include "engine/async/Time.h"
#include "engine/base/Markup.h"

REGISTER_COMPONENT(SectionAnimation);

void SectionAnimation::Configure(const Markup& markup) {
    markup.Read("duration", Tweens.Duration);
    markup.Read("curve", Tweens.Curve);
}

void SectionAnimation::Play() {
    Tweens.Active = true;
    _currentTime = 0;
}

void SectionAnimation::Stop(bool targetReached) {
    Tweens.Active = false;
    // Also ends any movement of the scroll view's own, which would carry it on from here.
    _target->StopMovement();
    if (targetReached)
        OnTweenDone.Invoke();
}

void SectionAnimation::Update() {
    if (!IsPlaying())
        return;
    const bool vertical = Tweens.Type == ScrollRectType::VerticalNormalizedPosition;
    const float goal = Tweens.GetValue(_currentTime / Tweens.Duration);
    float position = SmoothDamp(_target->NormalizedPosition()[vertical], goal, _velocity, Time::Delta(), Time::Delta());

    constexpr float ArrivalTolerance = 0.001f;
    // Arrival is judged by the position, not by the elapsed time, so Duration alone does not end
    // the slide.
    const bool arrived = std::abs(position - Tweens.EndValue()) < ArrivalTolerance;
    // Exactly, or a line of the neighbouring section would stay in sight.
    if (arrived)
        position = Tweens.EndValue();
    if (vertical)
        _target->SetVerticalNormalizedPosition(position);
    else
        _target->SetHorizontalNormalizedPosition(position);

    _currentTime += Time::Delta();
    OnRectChang.Invoke();
    // Comes last, so that listeners have heard of the exact end position before OnTweenDone.
    if (arrived)
        Stop(true);
}
