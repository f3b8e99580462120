/*
 * Decodes picture bytes from memory into a bitmap and encodes a bitmap as PNG bytes, both through
 * SDL_image and an SDL surface.
 */
#include "engine/base/Format.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SdlSurface.h"

#include <SDL_image.h>

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    return SdlSurface::Take(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
    // callback.
    if (IMG_SavePNG_RW(SdlSurface::View(*this).get(), &stream, 0) != 0)
        Fail("Cannot encode a picture: {}", IMG_GetError());
    return bytes;
}
