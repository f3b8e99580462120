#pragma once

#include "engine/base/Math.h"

#include <array>

class SceneObject;

/// Boxes around interface rectangles. The interface is flat, so a box is a `Rect`.
namespace BoundsExtensions {

/// Clockwise from the bottom right.
constexpr std::array<Vec2, 4> GetCorners(const Rect& box) {
    return {{{box.Max.X, box.Min.Y}, box.Min, {box.Min.X, box.Max.Y}, box.Max}};
}

/// How far each edge of `first` lies inside `container`. It is negative where `first` sticks out.
constexpr Insets DeltaWithin(const Rect& first, const Rect& container) {
    return {.Left = first.Min.X - container.Min.X,
            .Top = container.Max.Y - first.Max.Y,
            .Right = container.Max.X - first.Max.X,
            .Bottom = first.Min.Y - container.Min.Y};
}

/// Edges may touch.
constexpr bool FullyWithin(const Rect& first, const Rect& container) {
    const Insets margins = DeltaWithin(first, container);
    return std::min({margins.Left, margins.Top, margins.Right, margins.Bottom}) >= 0;
}

constexpr Rect Move(const Rect& box, Vec2 by) {
    return {box.Min + by, box.Max + by};
}

/// In the object's own space.
Rect TryGetBounds(const SceneObject& object);
/// In the space of `other`.
Rect TryGetBoundsRelative(const SceneObject& object, const SceneObject& other);
/// Where the bottom left and the top right corner lie on the screen.
Rect GetTransformRect(const SceneObject& object);

} // namespace BoundsExtensions
