#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"

#include <functional>

class SceneObject;

/// One step of a `Tween`. Those that move an object start from where it is when their turn comes, and do nothing once
/// it is destroyed.
struct Motion {
    float Duration = 0;
    Ease Easing = Ease::OutQuad;
    /// Gets the eased progress; its last call is with exactly 1.
    std::function<void(float progress)> Apply;

    static Motion Value(float from, float to, float duration, std::function<void(float)> set,
                        Ease ease = Ease::OutQuad);
    /// To an anchored position.
    static Motion Move(SceneObject& object, Vec2 to, float duration, Ease ease = Ease::OutQuad);
    static Motion MoveOnScreen(SceneObject& object, Vec2 to, float duration, Ease ease = Ease::OutQuad);
    static Motion Scale(SceneObject& object, float to, float duration, Ease ease = Ease::OutQuad);
    static Motion Rotate(SceneObject& object, Vec3 degrees, float duration, Ease ease = Ease::OutQuad);
    /// Of the object and all below it.
    static Motion Fade(SceneObject& object, float alpha, float duration, Ease ease = Ease::OutQuad);
    /// Swells by `amount`, and swings back to the scale that it had.
    static Motion PunchScale(SceneObject& object, float amount, float duration, int swings = 3);
};
