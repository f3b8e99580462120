/*
 * Moves a scroll view towards a value that itself travels along a tween. Play or the matching
 * event starts the clock, and Update takes one step a frame until the value is near the end. Stop
 * ends the run and calls OnTweenDone, whether the end was reached or another event cut in.
 */
#include "ui/anim/TweenScrollRectAnimation.h"

#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/widgets/ScrollView.h"

#include <stdexcept>

REGISTER_COMPONENT(TweenScrollRectAnimation);

void TweenScrollRectAnimation::Configure(const Markup& markup) {
    markup.Read("event", Event);
    markup.Read("tolerance", _floatDifference);
    markup.Read("drives", Tweens.Type);
    markup.Read("duration", Tweens.Duration);
    markup.Read("curve", Tweens.Curve);
    // The setters round the values, which a direct read into the tween would skip.
    Tweens.SetStartValue(markup.Get("from", Tweens.StartValue()));
    Tweens.SetEndValue(markup.Get("to", Tweens.EndValue()));
    Target = Object().GetComponentInChildren<ScrollView>();
}

void TweenScrollRectAnimation::Execute(std::string_view eventType) {
    eventType == Event ? Play() : Stop();
}

void TweenScrollRectAnimation::Play() {
    Tweens.Active = IsPlaying = true;
    CurrentTime = 0;
}

void TweenScrollRectAnimation::Stop() {
    Tweens.Active = IsPlaying = false;
    if (Target)
        Target->StopMovement();
    if (const auto done = OnTweenDone)
        done();
}

// Does not start the clock: unless a run is already going, Play must follow.
void TweenScrollRectAnimation::AddTweenData(ScrollRectValueTween tween) {
    Tweens = std::move(tween);
    Tweens.Active = true;
}

void TweenScrollRectAnimation::Update() {
    if (!IsPlaying || !Target || !Tweens.Active)
        return;
    const float goal = Tweens.GetValue(Tweens.Duration > 0 ? CurrentTime / Tweens.Duration : 1);
    const float current = Target->Content().AnchoredPosition().X;
    const float value = SmoothDamp(current, goal, _yVelocity, Time::Delta(), Time::Delta());
    const float end = Tweens.EndValue();
    // Keeps the step from passing the end: on the way from 0 to -1080, a value of -1100 becomes
    // -1080.
    Apply(end < Tweens.StartValue() ? std::max(value, end) : std::min(value, end));
    CurrentTime += Time::Delta();
    // The distance decides, not the clock: with a tolerance of 1, -1079.5 is near enough to -1080
    // to stop.
    if (std::abs(value - end) < _floatDifference)
        Stop();
}

void TweenScrollRectAnimation::Apply(float value) const {
    if (Tweens.Type == ScrollRectType::VerticalNormalizedPosition)
        Target->SetVerticalNormalizedPosition(value);
    else if (Tweens.Type == ScrollRectType::HorizontalNormalizedPosition)
        Target->Content().SetAnchoredPosition({value, Target->Content().AnchoredPosition().Y});
    else
        throw std::out_of_range("ScrollRectType " + ToString(Tweens.Type));
}
