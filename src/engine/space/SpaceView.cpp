/*
 * Joins a camera's picture to an `Image` and carries points between the canvas and the camera's
 * viewport. Creation resolves the camera's path, and enabling or a change of camera hands the same
 * texture to camera and image. Queries first map the canvas point to the viewport and then leave
 * the rest to the camera, giving an empty result when either step has none.
 */
#include "engine/space/SpaceView.h"

#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(SpaceView);

void SpaceView::Configure(const Markup& markup) {
    markup.Read("camera", _cameraPath);
    markup.Read("resolution", _resolution);
}

void SpaceView::OnCreated() {
    Object().RequireComponent<Image>();
    if (_cameraPath.empty())
        return;
    // The nearest match wins, beginning below the view's own object. A match without a camera does
    // not end the search; it goes on one level up.
    for (const SceneObject* above = &Object(); above; above = above->Parent())
        if (const SceneObject* found = above->FindDeep(_cameraPath))
            if (auto* camera = found->GetComponent<PerspectiveCamera>())
                return SetCamera(camera);
    const Markup* source = Object().Source();
    Fail("{}: there is no camera at \"{}\"", source ? source->Where : Object().Path(), _cameraPath);
}

const std::shared_ptr<Texture>& SpaceView::Picture() {
    if (!_picture) {
        // Read only when the texture is made, so a later change of the object's size does not
        // alter the pixel count. Fractions are cut off, and each side has at least one pixel.
        const Vec2 pixels = _resolution == Vec2{} ? Object().Size() : _resolution;
        _picture = Texture::Blank(std::max(static_cast<int>(pixels.X), 1), std::max(static_cast<int>(pixels.Y), 1));
    }
    return _picture;
}

void SpaceView::SetCamera(PerspectiveCamera* camera) {
    _camera = camera;
    Show();
}

void SpaceView::OnEnable() {
    Show();
}

void SpaceView::Show() {
    Image& image = Object().RequireComponent<Image>();
    if (PerspectiveCamera* camera = _camera.Get()) {
        camera->SetOutput(Picture());
        image.SetTexture(Picture());
    } else {
        image.SetSprite(nullptr);
    }
}

void SpaceView::OnDisable() {
    // The texture object is kept, so camera and image still refer to the same one when `Show` runs
    // again.
    if (_picture)
        _picture->Discard();
}

std::optional<Vec2> SpaceView::ToViewport(Vec2 canvasPoint) const {
    const Rect area = Object().LocalRect();
    if (area.IsEmpty())
        return std::nullopt;
    const Vec2 local = Object().ToLocal(canvasPoint);
    if (!area.Contains(local))
        return std::nullopt;
    // The rectangle need not start at zero: with a minimum of (-500, -400) and a size of 1000 by
    // 800, the local point (250, 0) becomes (0.75, 0.5).
    const Vec2 share = local - area.Min;
    return Vec2{share.X / area.Width(), share.Y / area.Height()};
}

Vec2 SpaceView::ToCanvas(Vec2 viewportPoint) const {
    const Rect area = Object().LocalRect();
    return Object().ToWorld(area.Min + area.Size() * viewportPoint);
}

std::optional<Vec2> SpaceView::CanvasPointOf(Vec3 spacePoint) const {
    const PerspectiveCamera* camera = _camera.Get();
    const std::optional<Vec2> seen = camera ? camera->ViewportPoint(spacePoint) : std::nullopt;
    return seen ? std::optional(ToCanvas(*seen)) : std::nullopt;
}

std::vector<SpaceHit> SpaceView::Raycast(Vec2 canvasPoint) const {
    const std::optional<Vec2> seen = ToViewport(canvasPoint);
    PerspectiveCamera* camera = _camera.Get();
    return seen && camera ? camera->Raycast(*seen) : std::vector<SpaceHit>();
}

std::optional<Vec3> SpaceView::PointOnPlane(Vec2 canvasPoint, const Plane& plane) const {
    const std::optional<Vec2> seen = ToViewport(canvasPoint);
    const PerspectiveCamera* camera = _camera.Get();
    return seen && camera ? camera->PointOnPlane(*seen, plane) : std::nullopt;
}
