/*
 * Holds the tweens of a transform animation together with the clock they share: each names one
 * component of the transform and gives its value for a normalized time.
 */
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "ui/anim/BaseUIAnimation.h"

#include <string>

NAMED_ENUM(TransformComponent, PositionX = 0, PositionY = 1, PositionZ = 2, RotationX = 3, RotationY = 4, RotationZ = 5,
           ScaleX = 6, ScaleY = 7, ScaleZ = 8);

struct ValueTween {
    TransformComponent Component = TransformComponent::PositionX;
    // The value where the curve is 0; EndValue belongs to 1, and a curve outside that range goes
    // beyond them.
    float StartValue = 0;
    float EndValue = 0;
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    bool Active = true;

    float GetValue(float normalizedTime) const;
};

/// Moves, turns and scales its object, or the part `target`, along curves:
///
///     <Add type="TweenTransformAnimation" event="APPEAR" time="0.3"><Value of="ScaleX" from="0" to="1"/></Add>
class TweenTransformAnimation : public BaseUIAnimation {
public:
    void Execute(std::string_view eventType) override;
    void Play();
    // Freezes the target where it is; a later Play begins at time 0 again, not from here.
    void Stop() { IsPlaying = false; }

    bool IsPlaying = false;
    float CurrentTime = 0;
    std::string Event;
    Ref<SceneObject> Target;
    std::vector<ValueTween> Tweens;
    float TweenTime = 0;

private:
    void Configure(const Markup& markup) override;
    void Update() override;
};
