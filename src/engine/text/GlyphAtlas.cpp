#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr int PageWidth = GlyphAtlas::PageWidth;
/// A screen shows a hundred glyphs or so, which take a tenth of a full page: the first page is this tall, and each
/// further one twice as tall as the one before, up to a square.
constexpr int FirstPageHeight = 128;
constexpr float MaxOutline = 60;

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(Font& font, char32_t code, float pixelsPerEm, float outline) {
    const auto size = static_cast<uint64_t>(std::clamp(pixelsPerEm, 1.0f, MaxPixelsPerEm) * 4 + 0.5f);
    const auto growth = static_cast<uint64_t>(std::clamp(outline, 0.0f, MaxOutline) * 4 + 0.5f);
    const auto [found, isNew] = _glyphs.try_emplace(size << 48 | growth << 32 | code);
    // A reference, which outlives the growth of the map below.
    Entry& entry = found->second;
    if (!isNew)
        return Use(entry);
    const Font::Picture picture = font.Rasterise(code, size / 4.0f);
    // An outlined label draws the glyph plain over its outline: one rasterisation serves both.
    if (growth > 0)
        if (const auto [plain, isNewPlain] = _glyphs.try_emplace(size << 48 | code); isNewPlain)
            plain->second = {Add(picture, 0), 0};
    entry = {Add(picture, growth / 4.0f), 0};
    return Use(entry);
}

uint64_t GlyphAtlas::NewRevision() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

const GlyphAtlas::Glyph& GlyphAtlas::Use(Entry& entry) {
    if (entry.Look != _look) {
        entry.Look = _look;
        _usedArea += static_cast<size_t>(entry.Picture.Region.Width) * static_cast<size_t>(entry.Picture.Region.Height);
    }
    return entry.Picture;
}

void GlyphAtlas::Trim(double now) {
    if (_rows > MaxRows)
        return StartAfresh();
    if (now - _lookedAt < LookEvery)
        return;
    _lookedAt = now;
    if (_pages.size() > 1 && _usedArea * 4 < static_cast<size_t>(_rows) * PageWidth)
        return StartAfresh();
    ++_look;
    _revision = NewRevision();
    _usedArea = 0;
}

void GlyphAtlas::StartAfresh() {
    const double lookedAt = _lookedAt;
    // With a revision of its own.
    *this = {};
    _lookedAt = lookedAt;
}

size_t GlyphAtlas::Bytes() const {
    return static_cast<size_t>(_rows) * PageWidth * sizeof(Pixel);
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Font::Picture& picture, float outline) {
    if (picture.Pixels.IsEmpty())
        return {};
    // One transparent pixel all round keeps the edges soft and the neighbours out.
    const int margin = static_cast<int>(std::ceil(outline)) + 1;
    Bitmap pixels = picture.Pixels.Cropped(
        {-margin, -margin, picture.Pixels.Width() + 2 * margin, picture.Pixels.Height() + 2 * margin});
    if (outline > 0)
        pixels = pixels.Dilated(outline);
    else
        pixels.Premultiply();
    const PixelRect region = Reserve(pixels.Width(), pixels.Height());
    _pages.back()->Write(std::move(pixels), region.X, region.Y);
    return {_pages.back().get(), region, picture.X - margin, picture.Y - margin};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    if (_shelf.Width + width > PageWidth)
        _shelf = {0, _shelf.Y + _shelf.Height, 0, 0};
    if (_pages.empty() || _shelf.Y + height > _pages.back()->Height()) {
        const int next = _pages.empty() ? FirstPageHeight : std::min(_pages.back()->Height() * 2, PageWidth);
        _pages.push_back(Texture::Blank(PageWidth, std::max(next, height)));
        _pages.back()->SetKind("glyph atlases");
        _rows += _pages.back()->Height();
        _shelf = {};
    }
    const PixelRect region{_shelf.Width, _shelf.Y, width, height};
    _shelf.Width += width;
    _shelf.Height = std::max(_shelf.Height, height);
    return region;
}
