// Every frame runs this: the release build optimises it for speed.
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Label.h"

#include <span>

namespace {

/// The pixels a unit at which glyphs are rasterised: exact for an unscaled label, and in steps for a scaled one, so
/// that a popup's overshoot does not fill the atlas with a new size every frame.
float GlyphDensity(const Painter& painter) {
    constexpr float StepsPerDoubling = 3;
    const float zoom = std::max(painter.Scale() / painter.PixelsPerUnit(), 0.25f);
    return painter.PixelsPerUnit() *
           std::exp2(std::ceil(std::log2(zoom) * StepsPerDoubling - 0.01f) / StepsPerDoubling);
}

Vec2 RoundedToGrid(Vec2 point, float density) {
    return Vec2{std::rint(point.X * density), std::rint(point.Y * density)} / density;
}

/// Whole pixels are sharpest, but would space the letters of small print unevenly.
Vec2 SnappedPen(Vec2 pen, float density, float pixelsPerEm) {
    constexpr float SmallPrint = 20;
    const Vec2 snapped = RoundedToGrid(pen, density);
    return {pixelsPerEm < SmallPrint ? pen.X : snapped.X, snapped.Y};
}

/// The move in local space that puts the object's origin on a pixel corner.
Vec2 PixelAlignment(const Affine& toPixels) {
    return toPixels.Inverse().Direction(RoundedToGrid(toPixels.Origin, 1) - toPixels.Origin);
}

Color ColorOfTag(Pixel tag, float alpha) {
    return {tag.R / 255.f, tag.G / 255.f, tag.B / 255.f, tag.A / 255.f * alpha};
}

/// All that a text's letters, their outline and shadow follow from, besides where the painter places them: laid out
/// without a gap, so that two looks compare as bytes. The glyphs and lines of the layout, and the colour tag of each
/// character of a styled text, are named by the number of their arrangement.
struct TextLook {
    const GlyphAtlas* Atlas;
    const Font* Typeface;
    uint64_t AtlasRevision;
    Rect Box;
    Color Colour, Outline, Shadow;
    Vec2 ShadowOffset;
    float ShownSize, OutlineWidth;
    uint64_t LaidOut;
    uint8_t Align, VerticalAlign;
    bool Styled;
    uint8_t Unused[5];
};
static_assert(sizeof(TextLook) == 120, "a gap in a look would compare as whatever it holds");

} // namespace

Rect Label::PaintBounds() {
    Arrange();
    const TextLayout::Line widest{.Width = _layout.Width()};
    const Vec2 corner = PenStart(widest, _layout.Height());
    const Vec2 margin{_shownSize, _shownSize};
    return {corner - margin, corner + Vec2{widest.Width, _layout.Height()} * _shownSize + margin};
}

void Label::Paint(Painter& painter) {
    if (_text.empty())
        return;
    Arrange();
    // Laying the glyphs out costs a look-up, a tint and a corner each, up to three times over: a text that looks as
    // it did repeats its shapes. Its pictures are few, and painted as ever.
    const std::span<const std::byte> look = LookOfGlyphs();
    if (!painter.Repeat(this, look, Painter::Keeping::EvenFlat)) {
        const Painter::Mark from = painter.Here();
        bool used = false;
        if (_shadow.A > 0)
            used |= PaintGlyphs(painter, _shadowOffset * _shownSize, _shadow.WithAlpha(_shadow.A * Alpha()));
        if (_outline.A > 0 && _outlineWidth > 0)
            used |= PaintGlyphs(painter, {}, _outline.WithAlpha(_outline.A * Alpha()));
        used |= PaintGlyphs(painter, {}, std::nullopt);
        // What the painter holds after a text without ink is what the graphic before it left: nothing to keep.
        if (used)
            painter.Remember(this, look, from, Painter::Keeping::EvenFlat);
    }
    PaintSprites(painter);
}

std::span<const std::byte> Label::LookOfGlyphs() {
    Font& font = _fonts->Main();
    const GlyphAtlas& atlas = _fonts->Atlas();
    // Where looks are written, as the painter reads them.
    thread_local TextLook look;
    look = {.Atlas = &atlas,
            .Typeface = &font,
            .AtlasRevision = atlas.Revision(),
            .Box = Object().LocalRect(),
            .Colour = GetColor(),
            .Outline = _outline,
            .Shadow = _shadow,
            .ShadowOffset = _shadowOffset,
            .ShownSize = _shownSize,
            .OutlineWidth = _outlineWidth,
            .LaidOut = _laidOut,
            .Align = static_cast<uint8_t>(_align),
            .VerticalAlign = static_cast<uint8_t>(_verticalAlign),
            .Styled = _styled != nullptr,
            .Unused = {}};
    return std::as_bytes(std::span(&look, 1));
}

bool Label::PaintGlyphs(Painter& painter, Vec2 offset, std::optional<Color> silhouette) {
    Font& font = _fonts->Main();
    GlyphAtlas& atlas = _fonts->Atlas();
    const float density = GlyphDensity(painter);
    const float growth = silhouette && _outline.A > 0 ? _outlineWidth : 0;
    const Vec2 shift = PixelAlignment(painter.ToPixels()) + RoundedToGrid(offset, density);
    bool used = false;
    for (const TextLayout::Line& line : _layout.Lines()) {
        const Vec2 start = PenStart(line, line.Baseline);
        for (size_t index = line.Begin; index < line.End; ++index) {
            const TextLayout::Glyph& glyph = _layout.Glyphs()[index];
            if (glyph.Code <= ' ' || glyph.Code == RichText::SpriteCode)
                continue;
            const float size = _shownSize * glyph.Scale;
            const float pixelsPerEm = std::min(size * density, GlyphAtlas::MaxPixelsPerEm);
            const GlyphAtlas::Glyph& picture = atlas.Get(font, glyph.Code, pixelsPerEm, growth * pixelsPerEm);
            if (!picture.Page)
                continue;
            used = true;
            const auto& tag = _styled ? _styled->Characters[index].Colour : std::nullopt;
            painter.Tint(silhouette ? *silhouette : tag ? ColorOfTag(*tag, Alpha()) : GetColor());
            painter.Use(*picture.Page, picture.Region);

            const float unit = size / pixelsPerEm;
            const Vec2 pen = SnappedPen(start + Vec2{glyph.X * _shownSize, 0}, density, pixelsPerEm) + shift;
            const Vec2 corner = pen + Vec2{picture.X * unit, -(picture.Y + picture.Region.Height) * unit};
            painter.Fill({corner, corner + Vec2{picture.Region.Width * unit, picture.Region.Height * unit}});
        }
    }
    return used;
}

void Label::PaintSprites(Painter& painter) {
    if (!_styled)
        return;
    painter.Tint(Color{}.WithAlpha(Alpha()));
    for (const TextLayout::Line& line : _layout.Lines()) {
        for (size_t index = line.Begin; index < line.End; ++index) {
            const TextLayout::Glyph& glyph = _layout.Glyphs()[index];
            if (glyph.Code != RichText::SpriteCode)
                continue;
            const Vec2 size = Vec2{glyph.Advance, TextLayout::SpriteHeight * glyph.Scale} * _shownSize;
            const Vec2 centre{glyph.X + glyph.Advance / 2, _fonts->Main().CapHeight() * glyph.Scale / 2};
            painter.Use(_styled->Characters[index].Picture.get(), size);
            painter.Stamp(PenStart(line, line.Baseline) + centre * _shownSize, size);
        }
    }
}
