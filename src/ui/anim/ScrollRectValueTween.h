#pragma once

#include "engine/animation/AnimationCurve.h"

#include <optional>

NAMED_ENUM(ScrollRectType, HorizontalNormalizedPosition = 0, VerticalNormalizedPosition = 1);

/// A scroll's way from one value to another. Whoever holds it keeps the time.
class ScrollRectValueTween {
public:
    float StartValue() const { return _startValue; }
    float EndValue() const { return _endValue; }
    /// Both are kept to four decimal places.
    void SetStartValue(float value);
    void SetEndValue(float value);

    float GetValue(float normalizedTime);
    /// A tween without a duration cannot be active.
    void Check() { Active = Active && Duration > 0; }

    ScrollRectType Type = ScrollRectType::HorizontalNormalizedPosition;
    bool Active = false;
    float Duration = -1;
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);

private:
    float _startValue = -1;
    float _endValue = -1;
};

/// Everything but `CreateType` throws until that has been called.
class ScrollRectValueTweenBuilder {
public:
    ScrollRectValueTweenBuilder& CreateType(ScrollRectType type);
    ScrollRectValueTweenBuilder& WithDuration(float seconds);
    ScrollRectValueTweenBuilder& From(float value);
    ScrollRectValueTweenBuilder& To(float value);
    ScrollRectValueTweenBuilder& WithCurve(AnimationCurve curve);

    operator ScrollRectValueTween() { return Value(); }

private:
    ScrollRectValueTween& Value();

    std::optional<ScrollRectValueTween> _value;
};
