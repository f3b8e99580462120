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
        Drawn& made = texture->Made();
        if (made.AheadAt >= round)
            return false;
        // A worker that is still on one drops its pixels as it ends.
        made.Pending = {};
        made.Source.reset();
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
    if (_blank || !_made)
        return;
    _made->Uploads[Index(variant)].reset();
    if (std::ranges::none_of(_made->Uploads, [](const auto& upload) { return upload != nullptr; }))
        _made->Half = {};
}

void Texture::Discard() {
    if (!_blank)
        return;
    Drawn& made = Made();
    for (auto& upload : made.Uploads)
        upload.reset();
    made.Patches.clear();
    Touch();
}

void Texture::Write(Bitmap pixels, int x, int y) {
    const PixelRect part{x, y, pixels.Width(), pixels.Height()};
    Made().Patches.push_back({std::move(pixels), x, y});
    Touch(part);
}

void Texture::Touch(PixelRect part) {
    Drawn& made = Made();
    _revision = NextRevision();
    if (made.ChangeCount == ChangesKept) {
        std::shift_left(made.Changes.begin(), made.Changes.end(), 1);
        --made.ChangeCount;
    }
    made.Changes[made.ChangeCount++] = {_revision, part.Intersection(Bounds())};
}

PixelRect Texture::ChangedSince(uint64_t revision) const {
    // Never touched: only its making changed it, all of it.
    if (!_made)
        return revision < _revision ? Bounds() : PixelRect();
    // Older than all that is kept: who knows.
    if (revision < _made->Changes.front().Revision)
        return Bounds();
    PixelRect changed;
    for (size_t at = _made->ChangeCount; at-- > 0 && _made->Changes[at].Revision > revision;)
        changed = changed.Union(_made->Changes[at].Part);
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
    if (_blank || !_load)
        return;
    Drawn& made = Made();
    Ahead& ahead = made.Pending[Index(variant)];
    // Still wanted, even while it is being made.
    made.AheadAt = Round;
    if (ahead.valid() || (variant.Level > 0 && !made.Half.IsEmpty()))
        return;
    std::packaged_task<std::shared_ptr<Prepared>()> task;
    if (made.Source && made.Source->Variant.Level < variant.Level) {
        // A picture drawn at two sizes in one frame is decoded once.
        ++made.Source->Followers;
        task = decltype(task)([from = made.Source->Pixels, fromLevel = made.Source->Variant.Level, variant] {
            const Prepared& source = *from.get();
            auto halved = std::make_shared<Prepared>();
            if (source.Pixels.IsEmpty())
                return halved;
            Bitmap pixels = source.Pixels;
            for (int level = fromLevel + 1; level <= variant.Level; ++level) {
                pixels = pixels.Halved();
                if (level == 1)
                    halved->Half = pixels;
            }
            if (variant.Grey)
                pixels.Desaturate();
            halved->Pixels = std::move(pixels);
            return halved;
        });
    } else {
        task = decltype(task)(
            [load = _load, variant] { return std::make_shared<Prepared>(Make(load.get(), variant, Bitmap())); });
    }
    ahead = task.get_future().share();
    if (!variant.Grey && !made.Source)
        made.Source = Lowest{variant, ahead};
    Anticipated.insert(this);
    auto job = std::make_shared<decltype(task)>(std::move(task));
    workers.Post([job] { (*job)(); });
}

Bitmap Texture::Prepare(TextureVariant variant) {
    if (_blank)
        return {_width, _height};
    Drawn& drawn = Made();
    const Ahead ahead = std::exchange(drawn.Pending[Index(variant)], {});
    if (ahead.valid() && std::ranges::none_of(drawn.Pending, [](const Ahead& other) { return other.valid(); }))
        Anticipated.erase(this);
    // Variants made from it copy its pixels until they are all made, so it gives them up only when none is.
    bool shared = false;
    if (drawn.Source && drawn.Source->Variant == variant) {
        shared = drawn.Source->Followers > 0;
        drawn.Source.reset();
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
        if (!ahead.valid() && halfUploaded && !drawn.Half.IsEmpty())
            made.Pixels = std::move(drawn.Half);
        else if (!ahead.valid())
            made = Make(_load.get(), variant, drawn.Half);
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
        drawn.Half = {};
    else if (drawn.Half.IsEmpty())
        drawn.Half = std::move(made.Half);
    return std::move(made.Pixels);
}
