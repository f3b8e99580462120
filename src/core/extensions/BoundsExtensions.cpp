/*
 * Boxes an object's local rectangle in its own space, in another object's, or on the screen.
 */
#include "core/extensions/BoundsExtensions.h"

#include "engine/scene/SceneObject.h"

Rect BoundsExtensions::TryGetBounds(const SceneObject& object) {
    return Affine().Bounds(object.LocalRect());
}

Rect BoundsExtensions::TryGetBoundsRelative(const SceneObject& object, const SceneObject& other) {
    // Read from right to left: into the world, then into `other`.
    return (other.LocalToWorld().Inverse() * object.LocalToWorld()).Bounds(object.LocalRect());
}

Rect BoundsExtensions::GetTransformRect(const SceneObject& object) {
    return {object.ToWorld(object.LocalRect().Min), object.ToWorld(object.LocalRect().Max)};
}
