/*
 * Rounds the two ends of a scroll tween, works out the value between them, and builds such a tween
 * step by step. CreateType makes the tween that the later builder calls fill in.
 */
#include "ui/anim/ScrollRectValueTween.h"

#include "core/math/Rounding.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

void ScrollRectValueTween::SetStartValue(float value) {
    _startValue = static_cast<float>(RoundHalfEven(value, 4));
}

void ScrollRectValueTween::SetEndValue(float value) {
    _endValue = static_cast<float>(RoundHalfEven(value, 4));
}

float ScrollRectValueTween::GetValue(float normalizedTime) {
    Check();
    return LerpUnclamped(_startValue, _endValue, Curve.Evaluate(normalizedTime));
}

ScrollRectValueTween& ScrollRectValueTweenBuilder::Value() {
    if (!_value)
        Fail("A scroll tween without CreateType is not implemented");
    return *_value;
}

ScrollRectValueTweenBuilder& ScrollRectValueTweenBuilder::CreateType(ScrollRectType type) {
    // A second call throws away the settings made so far.
    _value.emplace().Type = type;
    return *this;
}

ScrollRectValueTweenBuilder& ScrollRectValueTweenBuilder::WithDuration(float seconds) {
    Value().Duration = seconds;
    return *this;
}

ScrollRectValueTweenBuilder& ScrollRectValueTweenBuilder::From(float value) {
    Value().SetStartValue(value);
    return *this;
}

ScrollRectValueTweenBuilder& ScrollRectValueTweenBuilder::To(float value) {
    Value().SetEndValue(value);
    return *this;
}

ScrollRectValueTweenBuilder& ScrollRectValueTweenBuilder::WithCurve(AnimationCurve curve) {
    Value().Curve = std::move(curve);
    return *this;
}
