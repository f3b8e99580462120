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

struct Font::Face {
    explicit Face(const std::string& bytes) {
        if (TTF_Init() != 0)
            Fail("Cannot start the font library: {}", TTF_GetError());
        Handle = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, MeasuringSize);
        if (!Handle) {
            TTF_Quit();
            Fail("Cannot read the font: {}", TTF_GetError());
        }
        TTF_SetFontHinting(Handle, TTF_HINTING_NONE);
    }

    ~Face() {
        TTF_CloseFont(Handle);
        TTF_Quit();
    }

    void Resize(float pixelsPerEm) {
        // Sizes are whole points, so a quarter of the usual 72 dpi is the way to quarter pixels.
        if (pixelsPerEm != Size)
            TTF_SetFontSizeDPI(Handle, std::max(1, static_cast<int>(std::lround(pixelsPerEm * 4))), 18, 18);
        Size = pixelsPerEm;
    }

    /// Measured between two bars, so that ink which overhangs the ends does not count.
    int WidthOf(std::u32string_view codes) const {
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

Font::Font(std::string bytes) : _bytes(std::move(bytes)), _measuring(std::make_unique<Face>(_bytes)) {
    int top = 0;
    TTF_GlyphMetrics32(_measuring->Handle, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    _capHeight = top / MeasuringSize;
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(_measuring->Handle, code);
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew && code == Missing && !Has(code)) {
        entry->second = 2 * BoxBearing + BoxWidth;
    } else if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring->Handle, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = advance / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The library only applies a modern font's kerning to whole strings, so it is read off their widths.
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        const char32_t pair[] = {left, right};
        const int apart = _measuring->WidthOf({pair, 1}) + _measuring->WidthOf({pair + 1, 1});
        entry->second = (_measuring->WidthOf({pair, 2}) + _measuring->WidthOf({}) - apart) / MeasuringSize;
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
    if (!_drawing)
        _drawing = std::make_unique<Face>(_bytes);
    _drawing->Resize(pixelsPerEm);
    const auto line = SdlSurface::Take(TTF_RenderGlyph32_Blended(_drawing->Handle, code, {255, 255, 255, 255}));
    if (!line)
        return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(_drawing->Handle, code, &left, nullptr, nullptr, &top, nullptr);
    const PixelRect ink = line->InkBounds();
    return {line->Cropped(ink), ink.X + std::min(left, 0), ink.Y - std::max(TTF_FontAscent(_drawing->Handle), top)};
}
