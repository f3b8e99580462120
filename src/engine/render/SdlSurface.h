#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

struct SDL_Surface;

/// Conversions between bitmaps and the surfaces of SDL.
namespace SdlSurface {

using Handle = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Takes ownership of `surface` and copies its pixels. Nothing for a null surface.
std::optional<Bitmap> Take(SDL_Surface* surface);
/// A surface over the pixels of `bitmap`, for reading only.
Handle View(const Bitmap& bitmap);

} // namespace SdlSurface
