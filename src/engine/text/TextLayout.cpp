/*
 * Turns styled characters into positioned glyphs and stacked lines. `Shape` must come first and
 * measures the glyphs; `Break` then places them for a given width, finding one line end after
 * another, and `Truncate` trims that result to a box. There is one glyph for each character of the
 * text, in the same order, so an index means the same in both, and lines are ranges of these
 * indices. `Shape` leaves the old lines in place, so they describe the new text only once `Break`
 * has run.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <utility>

namespace {

/// Absorbs the rounding between a measured size and the box that a layout made of it.
constexpr float FitTolerance = 0.01f;

bool IsBlankCode(char32_t code) {
    return code == ' ' || code == '\n' || code == 0;
}

bool IsDigitCode(char32_t code) {
    return code >= '0' && code <= '9';
}

// A tab becomes a space, and so may end a line. Control characters and the range that holds the
// variation selectors and the byte order mark give 0: such a glyph stays, to keep the indices
// matching, but takes no room.
char32_t DrawableCode(char32_t code, const Font& font) {
    if (code == '\t')
        return ' ';
    if (code < ' ' || (code >= 0xFE00 && code <= 0xFEFF))
        return code == '\n' ? code : 0;
    return font.Has(code) ? code : Font::Missing;
}

} // namespace

void TextLayout::Shape(const RichText& text, Font& font, float lineHeight) {
    _lineHeight = lineHeight;
    _capHeight = font.CapHeight();
    _glyphs.clear();
    _replaced.reset();
    char32_t previous = 0;
    for (const RichText::Character& character : text.Characters) {
        Glyph glyph{.Code = character.Picture ? character.Code : DrawableCode(character.Code, font),
                    .Scale = character.Scale};
        const bool isLetter = !character.Picture && glyph.Code >= ' ';
        // The width follows the sprite's proportions: one of 64 by 32 at scale 1 is 1.05 high and
        // 2.1 wide.
        if (character.Picture)
            glyph.Advance = SpriteHeight * character.Picture->Size.X / character.Picture->Size.Y * glyph.Scale;
        if (isLetter)
            glyph.Advance = font.Advance(glyph.Code) * glyph.Scale;
        if (isLetter && previous)
            glyph.Kerning = font.Kerning(previous, glyph.Code) * glyph.Scale;
        // Zero after a sprite, a newline or an undrawn character, so that no pair is kerned across
        // them.
        previous = isLetter ? glyph.Code : 0;
        _glyphs.push_back(glyph);
    }
}

void TextLayout::Break(float width, bool splitWords) {
    if (const auto replaced = std::exchange(_replaced, std::nullopt))
        _glyphs[replaced->first] = replaced->second;
    _lines.clear();
    size_t begin = 0;
    while (begin < _glyphs.size()) {
        // The end returned lies past `begin` even when the width is 0, so the loop always
        // advances.
        const size_t end = PlaceLine(begin, width, splitWords);
        AddLine(begin, end);
        begin = end;
    }
    // An empty text still gets one line, and a text that ends in a newline gets an empty one after
    // it.
    if (_glyphs.empty() || _glyphs.back().Code == '\n')
        AddLine(begin, begin);
}

size_t TextLayout::PlaceLine(size_t begin, float width, bool splitWords) {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t index = begin; index < _glyphs.size(); ++index) {
        Glyph& glyph = _glyphs[index];
        glyph.X = index == begin ? 0 : pen + glyph.Kerning;
        pen = glyph.X + glyph.Advance;
        if (glyph.Code == '\n')
            return index + 1;
        // Blanks may hang over the edge. With a width of 5 and glyphs 1 wide, `ab cdef` overflows
        // at the `e`, and the next line begins after the space, at index 3.
        if (pen > width + FitTolerance && index > begin && !IsBlankCode(glyph.Code)) {
            if (lastBreak > begin)
                return lastBreak;
            if (splitWords)
                return index;
        }
        // A hyphen between words may end a line, one before a number may not: a code like "AB-123-45678" stays whole.
        const bool joinsWords = glyph.Code == '-' && index > begin && !IsBlankCode(_glyphs[index - 1].Code) &&
                                index + 1 < _glyphs.size() && !IsDigitCode(_glyphs[index + 1].Code);
        if (glyph.Code == ' ' || joinsWords)
            lastBreak = index + 1;
    }
    return _glyphs.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
    Line line{.Begin = begin, .End = end, .Top = Height()};
    // Starting from 0 lets a line of only small text be lower than a normal one; an empty line
    // gets the normal height.
    float scale = begin == end ? 1 : 0;
    for (size_t index = begin; index < end; ++index) {
        const Glyph& glyph = _glyphs[index];
        scale = std::max(scale, glyph.Scale);
        if (!IsBlankCode(glyph.Code))
            line.Width = glyph.X + glyph.Advance;
    }
    // Capitals sit in the middle of the line, so that a centred label looks centred.
    line.Baseline = line.Top + (_lineHeight + _capHeight) / 2 * scale;
    line.Bottom = line.Top + _lineHeight * scale;
    _lines.push_back(line);
}

void TextLayout::Truncate(float width, float height, Font& font) {
    if (Fits(width, height))
        return;
    // Finds the last line to keep: the first that is too wide or whose successor reaches below the
    // box. The final line has no successor, so it is not tested, and it is the result when no
    // other matches.
    const auto last = std::ranges::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& line) {
        return line.Width > width + FitTolerance || (&line + 1)->Bottom - Leading > height + FitTolerance;
    });
    _lines.erase(last + 1, _lines.end());
    Line& line = _lines.back();
    if (line.Begin == line.End)
        return;
    const float dots = font.Advance(U'…');
    size_t cut = line.End - 1;
    // With a width of 4 and all advances 1, `abcdef` is cut at index 3 and becomes `abc…`. Blanks
    // before the dots go as well, but the dots themselves stay even in a box too narrow for them.
    while (cut > line.Begin && (_glyphs[cut].X + dots > width || IsBlankCode(_glyphs[cut - 1].Code)))
        --cut;
    _replaced = {cut, _glyphs[cut]};
    _glyphs[cut] = {.Code = U'…', .Advance = dots, .X = _glyphs[cut].X};
    line.End = cut + 1;
    line.Width = _glyphs[cut].X + dots;
}

bool TextLayout::Fits(float width, float height) const {
    return Width() <= width + FitTolerance && Height() - Leading <= height + FitTolerance;
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : _lines)
        width = std::max(width, line.Width);
    return width;
}
