#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/DrawList.h"

#include <optional>

class Space;

/// What lies under a point of a camera's picture.
struct SpaceHit {
    Graphic* Drawn;
    /// Where the ray meets the graphic, in the space's coordinates.
    Vec3 Point;
    /// How far ahead of the camera.
    float Depth;
};

/// Films the space that it lies in, in perspective, into a texture: from its object's position, looking along the
/// object's z axis with its y axis up. The picture is filmed only while something shows it, as a `SpaceView` does.
///
/// `<Object id="BoardCamera" with="PerspectiveCamera" fov="40" near="0.1" far="100" resolution="720 720"
/// background="#00000000"/>`: `fov` is the vertical field of view in degrees, and whatever lies nearer than `near`
/// or farther than `far` is left out. Without a resolution, a camera that no view gives a picture films 512 by 512.
///
/// Viewport points run from (0, 0) at the bottom left of the picture to (1, 1) at its top right.
class PerspectiveCamera final : public Component {
public:
    /// Made on first use.
    const std::shared_ptr<Texture>& Output();
    /// Takes a `Texture::Blank`.
    void SetOutput(std::shared_ptr<Texture> texture) { _output = std::move(texture); }

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 1.f, 179.f); }
    float Near() const { return _near; }
    float Far() const { return _far; }
    /// `near` is above 0, and `far` beyond it.
    void SetClipping(float near, float far);

    /// The space it films while it is enabled; null outside any.
    Space* OwningSpace() const { return _space.Get(); }
    /// From the space's coordinates to the camera's: x to the right, y up and z the depth ahead.
    Mat4 ViewMatrix() const;
    /// From the camera's coordinates to the pixels of its output from the top left, before the division by w, which
    /// is the depth.
    Mat4 Projection() const;

    /// In the space's coordinates, with a direction whose depth ahead of the camera is 1 for each unit travelled.
    Ray RayThrough(Vec2 viewportPoint) const;
    /// None for a point that is not ahead of the camera.
    std::optional<Vec2> ViewportPoint(Vec3 spacePoint) const;
    /// Where the ray through a viewport point meets a plane of the space, if it does so ahead of the camera.
    std::optional<Vec3> PointOnPlane(Vec2 viewportPoint, const Plane& plane) const;
    /// The raycast targets of the space under a viewport point, nearest first; of two as near, the one drawn over the
    /// other. Groups that block no touches are honoured, as on the canvas.
    std::vector<SpaceHit> Raycast(Vec2 viewportPoint);

private:
    void Configure(const Markup& markup) override;
    void OnEnable() override;
    void OnDisable() override;
    Vec2 OutputSize() const;
    float Aspect() const;

    Ref<Space> _space;
    std::shared_ptr<Texture> _output;
    Vec2 _resolution{512, 512};
    Color _background{0, 0, 0, 0};
    float _fieldOfView = 60;
    float _near = 0.1f;
    float _far = 1000;
    /// Kept for its memory.
    DrawList _targets;
};
