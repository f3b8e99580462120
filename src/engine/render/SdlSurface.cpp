/*
 * Copies SDL surfaces into bitmaps, and lends bitmaps to SDL without copying.
 */
#include "engine/render/SdlSurface.h"

#include "engine/base/Format.h"

#include <cstring>

#include <SDL.h>

std::optional<Bitmap> SdlSurface::Take(SDL_Surface* surface) {
    // Frees the surface on every way out, also when the conversion fails.
    const Handle original(surface, SDL_FreeSurface);
    const Handle rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                      SDL_FreeSurface);
    if (!rgba || rgba->w == 0)
        return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each is found by the pitch and copied by itself.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

// The surface borrows the pixels, so the bitmap must outlive it and stay unchanged in size.
SdlSurface::Handle SdlSurface::View(const Bitmap& bitmap) {
    Handle view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                   bitmap.Height(), 32, bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                SDL_FreeSurface);
    if (!view)
        Fail("Cannot make a surface: {}", SDL_GetError());
    // Blits then copy the alpha too, instead of blending by it.
    SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
    return view;
}
