#include "engine/render/Texture.h"

#include "engine/base/Faults.h"
#include "engine/render/PictureWorkers.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

namespace {

/// The textures that hold pixels prepared ahead, which no frame has taken yet; only the frame's thread touches them.
std::unordered_set<Texture*> Anticipated;
uint64_t Round = 0;

} // namespace

Texture::Texture(int width, int height, Loader load)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _load(load ? std::make_shared<const Loader>(std::move(load)) : nullptr),
      _blank(!_load) {}

Texture::~Texture() {
    Anticipated.erase(this);
}

uint64_t Texture::AheadRound() {
    return Round;
}

void Texture::NextAheadRound() {
    ++Round;
}

void Texture::ForgetAheadBefore(uint64_t round) {
    std::erase_if(Anticipated, [round](Texture* texture) {
        if (texture->_aheadAt >= round)
            return false;
        // A worker that is still on one drops its pixels as it ends.
        texture->_ahead = {};
        texture->_lowest.reset();
        return true;
    });
}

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

void Texture::Discard() {
    if (!_blank)
        return;
    for (auto& upload : _uploads)
        upload.reset();
    _patches.clear();
    Touch();
}

void Texture::Write(Bitmap pixels, int x, int y) {
    const PixelRect part{x, y, pixels.Width(), pixels.Height()};
    _patches.push_back({std::move(pixels), x, y});
    Touch(part);
}

void Texture::Touch(PixelRect part) {
    _revision = NextRevision();
    if (_changeCount == ChangesKept) {
        std::shift_left(_changes.begin(), _changes.end(), 1);
        --_changeCount;
    }
    _changes[_changeCount++] = {_revision, part.Intersection(Bounds())};
}

PixelRect Texture::ChangedSince(uint64_t revision) const {
    // Older than all that is kept: who knows.
    if (revision < _changes.front().Revision)
        return Bounds();
    PixelRect changed;
    for (size_t at = _changeCount; at-- > 0 && _changes[at].Revision > revision;)
        changed = changed.Union(_changes[at].Part);
    return changed;
}

uint64_t Texture::NextRevision() {
    static std::atomic<uint64_t> last{0};
    return ++last;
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
    Ahead& ahead = _ahead[Index(variant)];
    // Still wanted, even while it is being made.
    _aheadAt = Round;
    if (_blank || !_load || ahead.valid() || (variant.Level > 0 && !_half.IsEmpty()))
        return;
    std::packaged_task<std::shared_ptr<Prepared>()> task;
    if (_lowest && _lowest->Variant.Level < variant.Level) {
        // A picture drawn at two sizes in one frame is decoded once.
        ++_lowest->Followers;
        task = decltype(task)([from = _lowest->Pixels, fromLevel = _lowest->Variant.Level, variant] {
            const Prepared& source = *from.get();
            auto made = std::make_shared<Prepared>();
            if (source.Pixels.IsEmpty())
                return made;
            Bitmap pixels = source.Pixels;
            for (int level = fromLevel + 1; level <= variant.Level; ++level) {
                pixels = pixels.Halved();
                if (level == 1)
                    made->Half = pixels;
            }
            if (variant.Grey)
                pixels.Desaturate();
            made->Pixels = std::move(pixels);
            return made;
        });
    } else {
        task = decltype(task)(
            [load = _load, variant] { return std::make_shared<Prepared>(Make(load.get(), variant, Bitmap())); });
    }
    ahead = task.get_future().share();
    if (!variant.Grey && !_lowest)
        _lowest = Lowest{variant, ahead};
    Anticipated.insert(this);
    auto job = std::make_shared<decltype(task)>(std::move(task));
    workers.Post([job] { (*job)(); });
}

Bitmap Texture::Prepare(TextureVariant variant) {
    if (_blank)
        return {_width, _height};
    const Ahead ahead = std::exchange(_ahead[Index(variant)], {});
    if (ahead.valid() && std::ranges::none_of(_ahead, [](const Ahead& other) { return other.valid(); }))
        Anticipated.erase(this);
    // Variants made from it copy its pixels until they are all made, so it gives them up only when none is.
    bool shared = false;
    if (_lowest && _lowest->Variant == variant) {
        shared = _lowest->Followers > 0;
        _lowest.reset();
    }
    // Another variant's failure is reported already; this one may have failed the same way on its worker.
    if (!_load)
        return {1, 1};
    // The half-size copy spares decoding the picture again for each smaller size that it is drawn at. Once it is
    // uploaded itself, it is not kept twice: a size that it would have given later is decoded afresh.
    const bool halfUploaded = variant == TextureVariant{1, false};
    Prepared made;
    bool failed = true;
    Faults::Guard([&] {
        if (!ahead.valid() && halfUploaded && !_half.IsEmpty())
            made.Pixels = std::move(_half);
        else if (!ahead.valid())
            made = Make(_load.get(), variant, _half);
        else if (shared)
            made = *ahead.get();
        else
            made = std::move(*ahead.get());
        failed = false;
    });
    if (failed || made.Pixels.IsEmpty()) {
        _load = nullptr;
        return {1, 1};
    }
    if (halfUploaded)
        _half = {};
    else if (_half.IsEmpty())
        _half = std::move(made.Half);
    return std::move(made.Pixels);
}
