#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/KerningTable.h"

#include <memory>
#include <string>
#include <unordered_map>

/// A typeface. Its measures are in ems and unhinted, so text breaks the same way on every screen.
class Font {
public:
    struct Picture {
        Bitmap Pixels;
        /// The top left corner, in pixels to the right of and below the pen.
        int X = 0, Y = 0;
    };

    /// Stands for a character that the font cannot draw. Where the font has no glyph for it either, it is an empty box
    /// as tall as the capitals.
    static constexpr char32_t Missing = 0xFFFD;

    /// Opens the TrueType file at `path`, which is read as glyphs are needed; throws if it cannot be read. Kernings
    /// come from the table beside it (the same name ending in .kerning), where it has them.
    explicit Font(const std::string& path);
    ~Font();

    bool Has(char32_t code) const;
    float CapHeight() const { return _capHeight; }
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    /// The glyph in white, cropped to its ink. Empty for a space.
    Picture Rasterise(char32_t code, float pixelsPerEm);

private:
    struct Face;

    Picture MissingBox(float pixelsPerEm) const;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    std::unordered_map<char32_t, float> _advances;
    KerningTable _measuredAhead;
    /// Those measured here.
    std::unordered_map<uint64_t, float> _kernings;
};
