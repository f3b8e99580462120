/*
 * Draws on the CPU by handing quads to `Rasteriser`, with each texture variant's pixels kept in
 * memory as its upload. `Begin` or `BeginPart` picks the bitmap and the areas that the following
 * `Draw` calls write to. Without areas the whole target is open; an empty list lets nothing
 * through.
 */
#include "engine/render/SoftwareRenderer.h"

#include "engine/render/Rasteriser.h"

namespace {

struct MemoryUpload final : Texture::Upload {
    explicit MemoryUpload(Bitmap pixels) : Pixels(std::move(pixels)) {}

    Bitmap Pixels;
};

Bitmap& PixelsOf(Texture& texture, TextureVariant variant) {
    auto& upload = texture.UploadOf(variant);
    // Prepared once and then reused, until the upload is released.
    if (!upload)
        upload = std::make_unique<MemoryUpload>(texture.Prepare(variant));
    Bitmap& pixels = dynamic_cast<MemoryUpload&>(*upload).Pixels;
    // Parts written to the texture since are pasted here, before its pixels are drawn or drawn
    // into.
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
    _areas.reset();
}

void SoftwareRenderer::BeginPart(Texture* target, Pixel background, std::span<const PixelRect> areas) {
    // A frame of another size holds nothing worth keeping, so all of it is begun anew.
    if (!target && _frame.Bounds() != Screen())
        return Begin(nullptr, background);
    _target = target ? &PixelsOf(*target, {}) : &_frame;
    _areas.emplace();
    for (const PixelRect& area : areas)
        if (const PixelRect within = area.Intersection(_target->Bounds()); !within.IsEmpty())
            _areas->push_back(within);
    for (const PixelRect& area : *_areas)
        _target->Fill(background, area);
}

// Makes the upload now, so that a later `Draw` finds it.
void SoftwareRenderer::Ready(const Material& material) {
    if (material.Source)
        PixelsOf(*material.Source, material.Variant);
}

void SoftwareRenderer::Draw(const Material& material, std::span<const Quad> quads) {
    const Bitmap& source = material.Source ? PixelsOf(*material.Source, material.Variant) : _white;
    if (!_areas) {
        if (!material.Clip.IsEmpty())
            Rasteriser::Draw(*_target, material.Clip, source, quads);
        return;
    }
    // The quads are drawn once for each area, clipped to it, so the rest of the target keeps its
    // pixels.
    for (const PixelRect& area : *_areas)
        if (const PixelRect clip = material.Clip.Intersection(area); !clip.IsEmpty())
            Rasteriser::Draw(*_target, clip, source, quads);
}
