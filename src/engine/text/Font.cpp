#include "engine/text/Font.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/render/SdlSurface.h"

#include <cmath>

#include <SDL_ttf.h>

namespace {

constexpr float MeasuringSize = 1000;

/// The empty box, in ems: its side bearing, width and stroke.
constexpr float BoxBearing = 0.08f, BoxWidth = 0.46f, BoxStroke = 0.07f;

} // namespace

/// One face of the file serves both measuring and drawing: the library keeps a copy of the font's layout tables for
/// each face that it opens.
struct Font::Face {
    explicit Face(const std::string& path) {
        if (TTF_Init() != 0)
            Fail("Cannot start the font library: {}", TTF_GetError());
        // Read from the file as glyphs are needed, rather than held whole.
        Handle = TTF_OpenFont(path.c_str(), MeasuringSize);
        if (!Handle) {
            TTF_Quit();
            Fail("Cannot read the font {}: {}", path, TTF_GetError());
        }
        TTF_SetFontHinting(Handle, TTF_HINTING_NONE);
    }

    ~Face() {
        TTF_CloseFont(Handle);
        TTF_Quit();
    }

    /// Back at the size that it was opened at, where advances and kernings are read.
    void Measure() {
        if (Size != MeasuringSize)
            TTF_SetFontSize(Handle, MeasuringSize);
        Size = MeasuringSize;
    }

    /// At the size at which glyphs are drawn: never the measuring size, which is above the largest drawn.
    void Resize(float pixelsPerEm) {
        // Sizes are whole points, so a quarter of the usual 72 dpi is the way to quarter pixels.
        if (pixelsPerEm != Size)
            TTF_SetFontSizeDPI(Handle, std::max(1, static_cast<int>(std::lround(pixelsPerEm * 4))), 18, 18);
        Size = pixelsPerEm;
    }

    /// Measured between two bars, so that ink which overhangs the ends does not count.
    int WidthOf(std::u32string_view codes) {
        Measure();
        std::string text = "|";
        for (char32_t code : codes)
            Utf8::Append(text, code);
        text += '|';
        int width = 0;
        TTF_SizeUTF8(Handle, text.c_str(), &width, nullptr);
        return width;
    }

    TTF_Font* Handle;
    float Size = MeasuringSize;
};

Font::Font(const std::string& path) : _face(std::make_unique<Face>(path)) {
    int top = 0;
    TTF_GlyphMetrics32(_face->Handle, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    _capHeight = top / MeasuringSize;
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(_face->Handle, code);
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew && code == Missing && !Has(code)) {
        entry->second = 2 * BoxBearing + BoxWidth;
    } else if (isNew) {
        int advance = 0;
        _face->Measure();
        TTF_GlyphMetrics32(_face->Handle, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = advance / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The library only applies a modern font's kerning to whole strings, so it is read off their widths.
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        const char32_t pair[] = {left, right};
        const int apart = _face->WidthOf({pair, 1}) + _face->WidthOf({pair + 1, 1});
        entry->second = (_face->WidthOf({pair, 2}) + _face->WidthOf({}) - apart) / MeasuringSize;
    }
    return entry->second;
}

Font::Picture Font::MissingBox(float pixelsPerEm) const {
    const int width = std::max(3, static_cast<int>(std::lround(BoxWidth * pixelsPerEm)));
    const int height = std::max(3, static_cast<int>(std::lround(_capHeight * pixelsPerEm)));
    const int stroke = std::max(1, static_cast<int>(std::lround(BoxStroke * pixelsPerEm)));
    Bitmap box(width, height, {255, 255, 255, 255});
    box.Fill({}, {stroke, stroke, width - 2 * stroke, height - 2 * stroke});
    return {std::move(box), static_cast<int>(std::lround(BoxBearing * pixelsPerEm)), -height};
}

Font::Picture Font::Rasterise(char32_t code, float pixelsPerEm) {
    if (code == Missing && !Has(code))
        return MissingBox(pixelsPerEm);
    _face->Resize(pixelsPerEm);
    const auto line = SdlSurface::Take(TTF_RenderGlyph32_Blended(_face->Handle, code, {255, 255, 255, 255}));
    if (!line)
        return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(_face->Handle, code, &left, nullptr, nullptr, &top, nullptr);
    const PixelRect ink = line->InkBounds();
    return {line->Cropped(ink), ink.X + std::min(left, 0), ink.Y - std::max(TTF_FontAscent(_face->Handle), top)};
}
