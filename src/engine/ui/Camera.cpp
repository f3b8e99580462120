/*
 * Keeps the texture that the objects below are drawn into, and works out the mapping onto its
 * pixels. `DrawList` collects the enabled cameras and does not walk on below them.
 */
#include "engine/ui/Camera.h"

#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Camera);

void Camera::Configure(const Markup& markup) {
    markup.Read("resolution", _resolution);
    markup.Read("background", _background);
    markup.Read("offset", _offset);
    SetZoom(markup.Get("zoom", _zoom));
}

void Camera::Start() {
    if (auto* image = Object().GetComponent<Image>())
        image->SetTexture(Output());
}

Vec2 Camera::ViewSize() const {
    return Object().LocalRect().IsEmpty() ? CanvasSize : Object().Size();
}

const std::shared_ptr<Texture>& Camera::Output() {
    if (!_output) {
        const Vec2 pixels = _resolution == Vec2{} ? ViewSize() : _resolution;
        _output = Texture::Blank(static_cast<int>(pixels.X), static_cast<int>(pixels.Y));
    }
    return _output;
}

// The height alone sets the scale for both axes: a view 800 high on 400 pixels at zoom 1.5 gets
// 0.75 pixels a unit. The minus turns y to run downwards.
Affine Camera::Projection(float filled) {
    const Vec2 pixels = Vec2{static_cast<float>(Output()->Width()), static_cast<float>(Output()->Height())} * filled;
    const float scale = pixels.Y / ViewSize().Y * _zoom;
    return Affine{{scale, 0}, {0, -scale}, pixels / 2} * Affine{.Origin = -(Object().LocalRect().Center() + _offset)};
}
