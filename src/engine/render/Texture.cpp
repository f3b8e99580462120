#include "engine/render/Texture.h"

#include "engine/base/Faults.h"
#include "engine/render/PictureWorkers.h"

#include <algorithm>

Texture::Texture(int width, int height, Loader load)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _load(load ? std::make_shared<const Loader>(std::move(load)) : nullptr),
      _blank(!_load) {}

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

void Texture::Release(TextureVariant variant) {
    if (_blank)
        return;
    _uploads[Index(variant)].reset();
    if (std::ranges::none_of(_uploads, [](const auto& upload) { return upload != nullptr; }))
        _half = {};
}

void Texture::Write(Bitmap pixels, int x, int y) {
    _patches.push_back({std::move(pixels), x, y});
}

Texture::Prepared Texture::Make(const Loader* load, TextureVariant variant, const Bitmap& half) {
    Prepared made;
    Bitmap pixels;
    if (variant.Level == 0 || half.IsEmpty()) {
        pixels = load ? (*load)() : Bitmap();
        if (pixels.IsEmpty())
            return made;
        pixels.Premultiply();
    }
    for (int level = 1; level <= variant.Level; ++level) {
        if (level > 1)
            pixels = pixels.Halved();
        else if (half.IsEmpty())
            pixels = made.Half = pixels.Halved();
        else
            pixels = half;
    }
    if (variant.Grey)
        pixels.Desaturate();
    made.Pixels = std::move(pixels);
    return made;
}

void Texture::PrepareAhead(TextureVariant variant, PictureWorkers& workers) {
    std::future<Prepared>& ahead = _ahead[Index(variant)];
    if (_blank || !_load || ahead.valid() || (variant.Level > 0 && !_half.IsEmpty()))
        return;
    auto job = std::make_shared<std::packaged_task<Prepared()>>(
        [load = _load, variant] { return Make(load.get(), variant, Bitmap()); });
    ahead = job->get_future();
    workers.Post([job] { (*job)(); });
}

Bitmap Texture::Prepare(TextureVariant variant) {
    if (_blank)
        return {_width, _height};
    std::future<Prepared> ahead = std::exchange(_ahead[Index(variant)], {});
    // Another variant's failure is reported already; this one may have failed the same way on its worker.
    if (!_load)
        return {1, 1};
    Prepared made;
    bool failed = true;
    Faults::Guard([&] {
        made = ahead.valid() ? ahead.get() : Make(_load.get(), variant, _half);
        failed = false;
    });
    if (failed || made.Pixels.IsEmpty()) {
        _load = nullptr;
        return {1, 1};
    }
    if (_half.IsEmpty())
        _half = std::move(made.Half);
    return std::move(made.Pixels);
}
