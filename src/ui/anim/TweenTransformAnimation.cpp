/*
 * Drives parts of an object's transform from a shared clock. Configure picks the target and reads
 * one tween per child of the markup. Execute starts or stops the run by event, and Update writes
 * the value of each active tween until the time is up and a tween has reached its end. Stopping
 * leaves the target in its last pose.
 */
#include "ui/anim/TweenTransformAnimation.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/async/Time.h"
#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

REGISTER_COMPONENT(TweenTransformAnimation);

namespace {

// Where a setter takes a whole vector, the other axes are read back and passed along unchanged.
// The throw is reached only by a value outside the enum.
void SetTransformComponent(SceneObject& target, TransformComponent component, float value) {
    using enum TransformComponent;
    switch (component) {
    case PositionX: return target.SetAnchoredPosition({value, target.AnchoredPosition().Y});
    case PositionY: return target.SetAnchoredPosition({target.AnchoredPosition().X, value});
    case PositionZ: return target.SetLocalPosition({target.LocalPosition().X, target.LocalPosition().Y, value});
    case RotationX: return WriteProperty(target, AnimatedProperty::RotationX, value);
    case RotationY: return WriteProperty(target, AnimatedProperty::RotationY, value);
    case RotationZ: return WriteProperty(target, AnimatedProperty::RotationZ, value);
    case ScaleX: return WriteProperty(target, AnimatedProperty::ScaleX, value);
    case ScaleY: return WriteProperty(target, AnimatedProperty::ScaleY, value);
    case ScaleZ: return target.SetScale({target.Scale().X, target.Scale().Y, value});
    }
    throw std::out_of_range("TransformComponent " + ToString(component));
}

} // namespace

float ValueTween::GetValue(float normalizedTime) const {
    return LerpUnclamped(StartValue, EndValue, Curve.Evaluate(normalizedTime));
}

void TweenTransformAnimation::Configure(const Markup& markup) {
    markup.Read("event", Event);
    markup.Read("time", TweenTime);
    Target = markup.Has("target") ? Object().FindDeep(markup.Require("target")) : &Object();
    if (!Target)
        markup.Fail("has no part \"" + markup.Require("target") + "\"");
    // Under any other tag the children are not read as tweens.
    if (markup.Tag != "Add")
        return;
    for (const Markup& value : markup.Children) {
        ValueTween& tween = Tweens.emplace_back();
        value.Read("of", tween.Component);
        value.Read("from", tween.StartValue);
        value.Read("to", tween.EndValue);
        value.Read("curve", tween.Curve);
        value.Read("active", tween.Active);
        value.RejectUnread();
    }
}

void TweenTransformAnimation::Execute(std::string_view eventType) {
    eventType == Event ? Play() : Stop();
}

void TweenTransformAnimation::Play() {
    IsPlaying = true;
    CurrentTime = 0;
    // Applies the first pose at once instead of waiting for the next frame, and so also moves the
    // clock on by one frame.
    Update();
}

void TweenTransformAnimation::Update() {
    if (!IsPlaying || !Target || Tweens.empty())
        return;
    bool anyFinished = false;
    for (const ValueTween& tween : Tweens) {
        if (!tween.Active)
            continue;
        // A time of 0 goes straight to the curve's end, with no division by zero.
        const float value = tween.GetValue(TweenTime > 0 ? CurrentTime / TweenTime : 1);
        SetTransformComponent(*Target, tween.Component, value);
        anyFinished = anyFinished || tween.EndValue <= 0 || value >= tween.EndValue;
    }
    // The clock moves after the values are written. For one linear tween from 0 to 1 over 0.5
    // seconds at 0.25 a frame, the second update writes 0.5 and brings the clock to 0.5, yet the
    // run goes on; the third writes 1 and ends it.
    CurrentTime += Time::Delta();
    if (anyFinished && TweenTime <= CurrentTime)
        IsPlaying = false;
}
