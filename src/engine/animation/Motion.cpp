/*
 * Builds the functions that put eased progress into effect. Those that move an object share
 * FromCurrent, which holds the object weakly and reads the start value at the first call, so a
 * motion can be built long before its turn. Towards adds a fixed goal to that, and PunchScale a
 * swing around the start.
 */
#include "engine/animation/Motion.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace {

template <class T>
T Between(T from, T to, float progress) {
    // The end is returned as it is, since interpolating could miss it by a rounding error.
    // Progress beyond 0 and 1 is let through for the easings that overshoot.
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

/// `apply` gets the object, the value that it had at the first call, and the progress.
template <class Getter, class Apply>
std::function<void(float)> FromCurrent(SceneObject& object, Getter get, Apply apply) {
    using Value = std::invoke_result_t<Getter, SceneObject&>;
    // The start value lives inside the function, so calling it again from progress 0 still starts
    // from the value of the very first call.
    return [target = Ref<SceneObject>(object), from = std::optional<Value>(), get, apply](float progress) mutable {
        if (!target)
            return;
        if (!from)
            from = std::invoke(get, *target);
        apply(*target, *from, progress);
    };
}

template <class Value, class Getter, class Setter>
std::function<void(float)> Towards(SceneObject& object, Value to, Getter get, Setter set) {
    return FromCurrent(object, get, [to, set](SceneObject& target, Value from, float progress) {
        std::invoke(set, target, Between(from, to, progress));
    });
}

} // namespace

Motion Motion::Value(float from, float to, float duration, std::function<void(float)> set, Ease ease) {
    return {duration, ease, [from, to, set = std::move(set)](float progress) { set(Between(from, to, progress)); }};
}

Motion Motion::Move(SceneObject& object, Vec2 to, float duration, Ease ease) {
    return {duration, ease, Towards(object, to, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition)};
}

Motion Motion::MoveOnScreen(SceneObject& object, Vec2 to, float duration, Ease ease) {
    return {duration, ease, Towards(object, to, &SceneObject::ScreenPosition, &SceneObject::SetScreenPosition)};
}

Motion Motion::Scale(SceneObject& object, float to, float duration, Ease ease) {
    return {duration, ease, Towards(object, Vec3{to, to, to}, &SceneObject::Scale, &SceneObject::SetScale)};
}

Motion Motion::Rotate(SceneObject& object, Vec3 degrees, float duration, Ease ease) {
    return {duration, ease, Towards(object, degrees, &SceneObject::Rotation, &SceneObject::SetRotation)};
}

Motion Motion::Fade(SceneObject& object, float alpha, float duration, Ease ease) {
    // Alpha is reached as a property and not through a method of the object, so two lambdas take
    // the place of the getter and setter.
    const auto get = [](SceneObject& target) { return ReadProperty(target, AnimatedProperty::Alpha); };
    const auto set = [](SceneObject& target, float value) { WriteProperty(target, AnimatedProperty::Alpha, value); };
    return {duration, ease, Towards(object, alpha, get, set)};
}

Motion Motion::PunchScale(SceneObject& object, float amount, float duration, int swings) {
    const auto swing = [amount, swings](SceneObject& target, Vec3 rest, float progress) {
        // With an amount of 0.2 and 3 swings, progress 0.5 gives sin(270°) * 0.5 * 0.2 = -0.1. The
        // last factor is exactly 0 at the end, which restores the scale without a rounding error.
        const float swell = amount * std::sin(Radians(180) * static_cast<float>(swings) * progress) * (1 - progress);
        target.SetScale(rest + Vec3{swell, swell, swell});
    };
    // Linear, as the swing fades by itself and an easing would make its beats uneven.
    return {duration, Ease::Linear, FromCurrent(object, &SceneObject::Scale, swing)};
}
