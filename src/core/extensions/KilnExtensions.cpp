/*
 * Rotates points and tilts, and moves, copies and compares the placement of scene objects.
 */
#include "core/extensions/KilnExtensions.h"

#include "engine/scene/SceneObject.h"

namespace KilnExtensions {

Vec2 RotateByRadians(Vec2 point, Vec2 center, float angle) {
    const Vec2 arm = point - center;
    // The second vector is the arm after a clockwise quarter turn. Turning {1, 0} about the origin
    // by 90 degrees gives {0, -1}.
    return center + arm * std::cos(angle) + Vec2{arm.Y, -arm.X} * std::sin(angle);
}

Vec2 RotateByDegreesCenterVector(Vec2 tilt, float degrees) {
    // The two angles follow from where the rotation sends the z axis.
    const float pitch = Radians(tilt.X);
    const float yaw = Radians(tilt.Y);
    // Turns the x and y parts of the z axis as a flat point. The minus sign undoes the clockwise
    // sense of `RotateByDegrees`; the forward part is not affected by a turn about z.
    const Vec2 sideways = RotateByDegrees({std::sin(yaw) * std::cos(pitch), -std::sin(pitch)}, {}, -degrees);
    const float forward = std::cos(yaw) * std::cos(pitch);
    // Adding 360 first lifts negative angles into range: -30 becomes 330, while 30 becomes 390 and
    // wraps back to 30.
    const auto wrapped = [](float radians) { return std::fmod(Degrees(radians) + 360, 360.f); };
    // Rounding can push the sine slightly past 1, where `std::asin` would give NaN, hence the
    // clamp.
    return {wrapped(std::asin(std::clamp(-sideways.Y, -1.f, 1.f))), wrapped(std::atan2(sideways.X, forward))};
}

bool TrySetParent(SceneObject* object, SceneObject& parent) {
    if (!object || object->Parent() == &parent)
        return false;
    object->SetParent(parent);
    return true;
}

bool Copy(SceneObject* to, const SceneObject* from) {
    if (!to || !from)
        return false;
    to->SetAnchoredPosition(from->AnchoredPosition());
    to->SetSizeDelta(from->SizeDelta());
    to->SetPivot(from->Pivot());
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetScale(from->Scale());
    to->SetRotation(from->Rotation());
    return true;
}

Rect getScreenSpaceRect(const SceneObject& object) {
    const Vec2 size = object.Size() * object.WorldScale().XY();
    const Vec2 bottomLeft = object.ScreenPosition() - size * object.Pivot();
    // Flips the y axis: on a canvas 1000 high, a box 50 high whose bottom is at 100 has its top at
    // 850.
    const Vec2 topLeft{bottomLeft.X, CanvasSize.Y - bottomLeft.Y - size.Y};
    return {topLeft, topLeft + size};
}

bool rectTransfOverlapsInScreenSpace(const SceneObject& a, const SceneObject& b) {
    return getScreenSpaceRect(a).Overlaps(getScreenSpaceRect(b));
}

} // namespace KilnExtensions
