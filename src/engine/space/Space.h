#pragma once

#include "engine/base/Math3D.h"
#include "engine/ui/Drawable.h"

#include <vector>

class PerspectiveCamera;

/// The root of a space in three dimensions, seen only through the `PerspectiveCamera`s inside it and never touched
/// on the canvas. Its nodes are the objects below it, each placed in its parent's space by its position (`z` is the
/// depth, away from the camera that looks along z), its Euler rotation and its scale, as `SceneObject::LocalMatrix`
/// says. Each graphic lies flat in its object's plane. They are drawn by the depth of their centres, the farther first,
/// and those at one depth by their distance from the camera, unless a `Canvas` order says otherwise: so a board is
/// seen from above its z = 0 plane, with what stands on it at negative depths, toward the camera. The root's own place
/// on the canvas does not count: its origin is the space's. Masks do not clip inside a space.
///
/// ```xml
/// <Space id="Board">
///   <Object id="BoardCamera" with="PerspectiveCamera" pos="0 -6" z="-8" rotation="-35 0 0" fov="40"/>
///   <Object id="Tiles"><Image id="Tile" size="0.9 0.9" color="#8fe03c"/></Object>
/// </Space>
/// ```
class Space final : public Drawable {
public:
    Space* AsSpace() override { return this; }

    /// The enabled cameras inside, in the order in which they were enabled; a gone one is null.
    const std::vector<Ref<PerspectiveCamera>>& Cameras() const { return _cameras; }

    /// The nearest space above an object, its own root not counted; null if it lies in none.
    static Space* Of(const SceneObject& object);
    /// From an object's own space to the space's. Throws if the object lies outside.
    Mat4 MatrixOf(const SceneObject& object) const;
    /// Where an object's origin lies in the space.
    Vec3 PositionOf(const SceneObject& object) const { return MatrixOf(object).Origin(); }

private:
    friend PerspectiveCamera;

    void Enlist(PerspectiveCamera& camera);
    void Withdraw(const PerspectiveCamera& camera);

    std::vector<Ref<PerspectiveCamera>> _cameras;
};
