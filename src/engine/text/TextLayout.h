#pragma once

#include "engine/text/RichText.h"

#include <limits>
#include <vector>

class Font;

/// Breaks a text into lines. Lengths are in ems of the text's size, so one layout serves every size.
class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();
    static constexpr float SpriteHeight = 1.05f;
    /// How much of a line's height is air, which a tight box may cut off.
    static constexpr float Leading = 0.3f;

    /// One for each character of the text.
    struct Glyph {
        /// What to draw: `Font::Missing` where the font lacks the character, 0 for nothing.
        char32_t Code = 0;
        float Advance = 0;
        /// The adjustment to the glyph before it.
        float Kerning = 0;
        float Scale = 1;
        /// From the start of its line.
        float X = 0;
    };

    struct Line {
        size_t Begin = 0, End = 0;
        /// Without trailing spaces.
        float Width = 0;
        /// Downwards from the top of the text.
        float Top = 0, Baseline = 0, Bottom = 0;
    };

    /// Measures the characters; `Break` then arranges them, as often as needed.
    void Shape(const RichText& text, Font& font, float lineHeight);
    /// Breaks at spaces and hyphens. A word wider than `width` sticks out unless `splitWords` is set.
    void Break(float width, bool splitWords = false);
    /// Drops what does not fit a box, and ends the rest with "…". The next `Break` undoes it.
    void Truncate(float width, float height, Font& font);

    bool Fits(float width, float height) const;
    float Width() const;
    float Height() const { return _lines.empty() ? 0 : _lines.back().Bottom; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    /// Never empty after `Break`.
    const std::vector<Line>& Lines() const { return _lines; }

private:
    size_t PlaceLine(size_t begin, float width, bool splitWords);
    void AddLine(size_t begin, size_t end);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    /// The glyph that made way for the ellipsis, and its index.
    std::optional<std::pair<size_t, Glyph>> _replaced;
    float _lineHeight = 1;
    float _capHeight = 0;
};
