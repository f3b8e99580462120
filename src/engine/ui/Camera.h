#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Drawable.h"

/// Draws the objects below it into a texture, and keeps them off the screen and away from touches.
///
/// `<Camera size="600 800" resolution="300 400" background="#80808000" zoom="1.5" offset="0 100" with="Image">`.
/// At zoom 1 it sees the height of its own rectangle. An `Image` on the same object shows the picture in place. A
/// disabled camera keeps its last picture.
class Camera final : public Drawable {
public:
    /// Made on first use; without a resolution, with one pixel for each unit of the rectangle.
    const std::shared_ptr<Texture>& Output();
    /// Takes a `Texture::Blank`.
    void SetOutput(std::shared_ptr<Texture> texture) { _output = std::move(texture); }

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    float Zoom() const { return _zoom; }
    void SetZoom(float zoom) { _zoom = std::max(zoom, 0.001f); }
    /// The point that it looks at, from the centre of its rectangle.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    /// From the object's own space to the pixels of the output, or of its top left part, `filled` of each side.
    Affine Projection(float filled = 1);

    Camera* AsCamera() override { return this; }

private:
    void Configure(const Markup& markup) override;
    void Start() override;
    Vec2 ViewSize() const;

    std::shared_ptr<Texture> _output;
    Vec2 _resolution;
    Color _background{0, 0, 0, 0};
    float _zoom = 1;
    Vec2 _offset;
};
