#pragma once

#include "engine/input/IRaycastFilter.h"
#include "engine/space/PerspectiveCamera.h"

class Image;

/// Shows what a perspective camera films on the `Image` of its object, in a window like any picture, and answers
/// touches on it through the camera. The camera is named by a path that is looked for below each object above the
/// view in turn, or given by code, as one found in a board that was loaded later.
///
/// `<Image id="Board" size="1000 800" with="SpaceView" camera="BoardScene/BoardCamera" resolution="1000 800"/>`: the
/// picture has `resolution` pixels, or one for each unit of the rectangle. Whenever the view is disabled the
/// picture's memory is released, and it is filmed again once it shows.
///
/// A touch on the picture is the view's only where its ray meets a node of the space that takes touches; elsewhere
/// it goes on to whatever lies beneath, so what shows through the empty parts of the picture can still be tapped.
class SpaceView final : public Component, public IRaycastFilter {
public:
    /// The camera now films into this view's picture; null shows nothing.
    void SetCamera(PerspectiveCamera* camera);
    PerspectiveCamera* Camera() const { return _camera.Get(); }
    /// The texture that the camera films into, made on first use.
    const std::shared_ptr<Texture>& Picture();

    /// From a point of the canvas, as touches give them, to one of the camera's viewport; none outside the picture.
    std::optional<Vec2> ToViewport(Vec2 canvasPoint) const;
    Vec2 ToCanvas(Vec2 viewportPoint) const;
    /// Where a point of the space shows on the canvas; none when it is not ahead of the camera.
    std::optional<Vec2> CanvasPointOf(Vec3 spacePoint) const;
    /// The raycast targets of the space under a point of the canvas, nearest first; none outside the picture or
    /// without a camera.
    std::vector<SpaceHit> Raycast(Vec2 canvasPoint) const;
    /// Where the ray under a point of the canvas meets a plane of the space.
    std::optional<Vec3> PointOnPlane(Vec2 canvasPoint, const Plane& plane) const;

    bool IsRaycastLocationValid(Vec2 canvasPoint) const override { return !Raycast(canvasPoint).empty(); }

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show();

    Ref<PerspectiveCamera> _camera;
    std::string _cameraPath;
    Vec2 _resolution;
    std::shared_ptr<Texture> _picture;
};
