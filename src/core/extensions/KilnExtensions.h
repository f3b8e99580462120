#pragma once

#include "engine/base/Math.h"

class SceneObject;

namespace KilnExtensions {

/// Clockwise, unlike an object's rotation.
Vec2 RotateByRadians(Vec2 point, Vec2 center, float angle);
inline Vec2 RotateByDegrees(Vec2 point, Vec2 center, float degrees) {
    return RotateByRadians(point, center, Radians(degrees));
}
/// Turns a tilt, given as Euler angles about x and y, about the z axis. The new angles lie from 0 to 360.
Vec2 RotateByDegreesCenterVector(Vec2 tilt, float degrees);

/// Keeps the world position. False when the object is missing or already there.
bool TrySetParent(SceneObject* object, SceneObject& parent);
/// Gives `to` the placement of `from`. False when either is missing.
bool Copy(SceneObject* to, const SceneObject* from);

/// Measured down from the top of the screen, and blind to rotation.
Rect getScreenSpaceRect(const SceneObject& object);
bool rectTransfOverlapsInScreenSpace(const SceneObject& a, const SceneObject& b);

} // namespace KilnExtensions
