#include "engine/render/SoftwareRenderer.h"

#include "engine/render/Rasteriser.h"

namespace {

struct MemoryUpload final : Texture::Upload {
    explicit MemoryUpload(Bitmap pixels) : Pixels(std::move(pixels)) {}

    Bitmap Pixels;
};

Bitmap& PixelsOf(Texture& texture, TextureVariant variant) {
    auto& upload = texture.UploadOf(variant);
    if (!upload)
        upload = std::make_unique<MemoryUpload>(texture.Prepare(variant));
    Bitmap& pixels = dynamic_cast<MemoryUpload&>(*upload).Pixels;
    for (const Texture::Patch& patch : texture.TakePatches())
        pixels.Paste(patch.Pixels, patch.X, patch.Y);
    return pixels;
}

} // namespace

void SoftwareRenderer::Begin(Texture* target, Pixel background) {
    if (const PixelRect screen = Screen(); !target && _frame.Bounds() != screen)
        _frame = Bitmap(screen.Width, screen.Height);
    _target = target ? &PixelsOf(*target, {}) : &_frame;
    _target->Fill(background);
    _area.reset();
}

void SoftwareRenderer::BeginPart(Pixel background, PixelRect area) {
    if (_frame.Bounds() != Screen())
        return Begin(nullptr, background);
    _target = &_frame;
    _area = area.Intersection(_frame.Bounds());
    _frame.Fill(background, *_area);
}

void SoftwareRenderer::Ready(const Material& material) {
    if (material.Source)
        PixelsOf(*material.Source, material.Variant);
}

void SoftwareRenderer::Draw(const Material& material, std::span<const Quad> quads) {
    const Bitmap& source = material.Source ? PixelsOf(*material.Source, material.Variant) : _white;
    const PixelRect clip = _area ? material.Clip.Intersection(*_area) : material.Clip;
    if (!clip.IsEmpty())
        Rasteriser::Draw(*_target, clip, source, quads);
}
