#pragma once

#include "engine/render/IRenderer.h"

#include <optional>
#include <vector>

/// Draws into a bitmap, with the same result as the GPU.
class SoftwareRenderer : public IRenderer {
public:
    SoftwareRenderer(int width, int height) : _screen{0, 0, width, height} {}

    void Resize(int width, int height) { _screen = {0, 0, width, height}; }

    PixelRect Screen() const override { return _screen; }
    void Begin(Texture* target, Pixel background) override;
    bool KeepsScreen() const override { return true; }
    bool KeepsLastFrame() const override { return _frame.Bounds() == Screen(); }
    void BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) override;
    void Draw(const Material& material, std::span<const Quad> quads) override;
    void Ready(const Material& material) override;
    Bitmap ReadPixels() override { return *_target; }
    void Present() override {}

protected:
    const Bitmap& Frame() const { return _frame; }

private:
    PixelRect _screen;
    Bitmap _frame;
    Bitmap _white{1, 1, {255, 255, 255, 255}};
    Bitmap* _target = &_frame;
    /// Where this frame draws: all of the target, or these parts of the screen.
    std::optional<std::vector<PixelRect>> _areas;
};
