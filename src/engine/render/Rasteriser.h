#pragma once

#include "engine/render/IRenderer.h"

/// Fills quads on the CPU as a GPU would: bilinear filtering, premultiplied blending, and every pixel on an edge
/// that two quads share drawn exactly once. SDL's own software triangles have no filtering.
namespace Rasteriser {

void Draw(Bitmap& target, PixelRect clip, const Bitmap& source, std::span<const Quad> quads);

} // namespace Rasteriser
