#include "engine/render/Texture.h"

#include "engine/base/Faults.h"

#include <algorithm>

Texture::Texture(int width, int height, Loader load)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _load(std::move(load)), _blank(!_load) {}

std::shared_ptr<Texture> Texture::Lazy(int width, int height, Loader load) {
    return std::make_shared<Texture>(width, height, std::move(load));
}

std::shared_ptr<Texture> Texture::From(Bitmap bitmap) {
    const PixelRect size = bitmap.Bounds();
    return Lazy(size.Width, size.Height, [bitmap = std::move(bitmap)] { return bitmap; });
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? From(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
    return std::make_shared<Texture>(width, height, nullptr);
}

void Texture::Write(Bitmap pixels, int x, int y) {
    _patches.push_back({std::move(pixels), x, y});
}

Bitmap Texture::Load() {
    Bitmap pixels;
    if (_load)
        Faults::Guard([&] { pixels = _load(); });
    if (pixels.IsEmpty()) {
        _load = nullptr;
        pixels = {1, 1};
    }
    pixels.Premultiply();
    return pixels;
}

Bitmap Texture::Prepare(TextureVariant variant) {
    if (_blank)
        return {_width, _height};
    Bitmap pixels = variant.Level == 0 || _half.IsEmpty() ? Load() : Bitmap();
    if (_half.IsEmpty())
        _half = pixels.Halved();
    for (int level = 1; level <= variant.Level; ++level)
        pixels = level == 1 ? _half : pixels.Halved();
    if (variant.Grey)
        pixels.Desaturate();
    return pixels;
}
