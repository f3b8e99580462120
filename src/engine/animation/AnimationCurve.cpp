/*
 * Keeps keys sorted by time and blends between the two around a given moment. Parsing and the
 * factory functions add keys through AddKey, whose order Evaluate's binary search depends on.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/animation/KeyText.h"
#include "engine/base/Format.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Parse(std::string_view text) {
    AnimationCurve curve;
    for (const KeyText& key : KeyText::ParseList(text)) {
        if (key.Words.size() > 1)
            Fail("\"{}\" is not an easing", key.Words[1]);
        curve.AddKey({key.Time, KeyText::Number(key.Words[0]), key.Arrival});
    }
    return curve;
}

std::optional<AnimationCurve> AnimationCurve::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue, Ease::Smooth}};
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // A key at a time already taken goes after the existing one, so the later addition wins from
    // that moment on.
    _keys.insert(std::ranges::upper_bound(_keys, key.Time, {}, &Keyframe::Time), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key strictly later than the time, so the division below cannot be by zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin())
        return next->Value;
    const Keyframe& last = *(next - 1);
    if (next == _keys.end())
        return last.Value;
    // Between 0 at time 0 and 10 at time 2, a linear arrival gives 2.5 at time 0.5.
    return last.Value +
           (next->Value - last.Value) * ApplyEase(next->Arrival, (time - last.Time) / (next->Time - last.Time));
}
