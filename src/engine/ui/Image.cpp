// Every frame runs this: the release build optimises it for speed.
#include "engine/ui/Image.h"

#include "engine/assets/Sprites.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(Image);

namespace {

// Gives a point as fractions of `area`, from (0, 0) at its Min to (1, 1) at its Max: (50, 50) in
// an area of 200 by 100 is (0.25, 0.5). It divides by both sides, so neither may be 0.
Vec2 ShareOf(const Rect& area, Vec2 point) {
    return {(point.X - area.Min.X) / area.Width(), (point.Y - area.Min.Y) / area.Height()};
}

/// Draws `part` of the picture over `area`, as far as that lies inside `window`.
void FillWithin(Painter& painter, const Rect& window, const Rect& area, const Rect& part = Painter::WholePicture) {
    const Rect shown = area.Intersection(window);
    // The rectangle and its share of the picture are cut together, so a narrower window hides a
    // piece of the picture and does not squeeze it: an area 100 wide seen through its first 40
    // shows the first 0.4 of `part`.
    if (!shown.IsEmpty())
        painter.Fill(shown, {part.Min + part.Size() * ShareOf(area, shown.Min),
                             part.Min + part.Size() * ShareOf(area, shown.Max)});
}

/// A fan of triangles around the centre of `window`, one for each side that the sweep reaches.
void FillSector(Painter& painter, const Rect& window, const Rect& area, float degrees, bool clockwise) {
    // The point of the window's edge at an angle from twelve o'clock. Dividing by the larger
    // component stretches the direction onto a square, which the window's size then scales: 45
    // degrees clockwise lands exactly on the top right corner.
    const auto rim = [&](float angle) {
        const Vec2 way{std::sin(Radians(angle)) * (clockwise ? 1 : -1), std::cos(Radians(angle))};
        return window.Center() + way * window.Size() / (2 * std::max(std::abs(way.X), std::abs(way.Y)));
    };
    // Each step ends at a corner of the window or where the sweep stops. 90 degrees give two
    // triangles, 0 to 45 and 45 to 90; a full turn takes five, as the top side is split at twelve
    // o'clock.
    for (float corner = 45; corner - 90 < degrees; corner += 90) {
        const Vec2 centre = window.Center(), from = rim(std::max(corner - 90, 0.f)),
                   to = rim(std::min(corner, degrees));
        // The last corner is given twice, which folds the four-cornered shape into a triangle.
        painter.Fill({centre, from, to, to},
                     {ShareOf(area, centre), ShareOf(area, from), ShareOf(area, to), ShareOf(area, to)});
    }
}

/// All that an image's shapes follow from, besides where the painter places them: laid out without a gap, so that two
/// looks compare as bytes.
struct Look {
    const Texture* Source;
    int SourceWidth, SourceHeight;
    PixelRect Region;
    Vec2 Size;
    Insets Border;
    Color Tint;
    Rect Area;
    float Amount, BorderScale;
    uint8_t Mode, Fill;
    bool Grey, Solid, HasSprite;
    // Brings the single bytes at the end to eight (2 + 3 + 3), so that no padding follows them.
    uint8_t Unused[3];
};
static_assert(sizeof(Look) == 104, "a gap in a look would compare as whatever it holds");

} // namespace

void Image::Configure(const Markup& markup) {
    Graphic::Configure(markup);
    _mode = markup.Get("mode", ImageMode{_mode});
    markup.Read("grey", _grey);
    markup.Read("opaque", _opaque);
    _fill = markup.Get("fill", FillDirection{_fill});
    markup.Read("border-scale", _borderScale);
    // Goes through the setter for its limits: 1.5 becomes 1, and a negative amount becomes 0.
    SetFillAmount(markup.Get("amount", _amount));
    if (_borderScale <= 0)
        markup.Fail("border-scale must be more than 0");

    const std::string name = markup.Get("sprite");
    _solid = name.empty() && markup.Has("color");
    if (name.empty())
        return;
    _sprite = _sprites->Find(name);
    if (!_sprite)
        markup.Fail(Format("there is no sprite \"{}\"", name));
    // Only an object that is not stretched between anchors and has no size yet takes the sprite's.
    // A `size` written in the markup stands, even if it is zero.
    if (Object().AnchorMin() == Object().AnchorMax() && Object().SizeDelta() == Vec2{} && !markup.Has("size"))
        SetNativeSize();
}

void Image::SetSprite(SpritePtr sprite) {
    // Cleared before the comparison: a solid image has no sprite, so setting null would otherwise
    // return early and leave the rectangle showing.
    _solid = false;
    if (_sprite == sprite)
        return;
    _sprite = std::move(sprite);
    SetAllDirty();
    PreferredSizeChanged.Invoke();
}

void Image::SetSpriteNamed(std::string_view name) {
    SetSprite(_sprites->Get(name));
}

void Image::SetSolid(Color color) {
    SetSprite(nullptr);
    SetColor(color);
    // Must come after `SetSprite`, which clears the flag.
    _solid = true;
}

void Image::SetNativeSize() {
    if (_sprite)
        Object().SetSize(_sprite->Size);
}

float Image::PreferredWidth() {
    return _sprite ? _sprite->Size.X : 0;
}

// The sprite's own height, whatever the width: it is not scaled to keep the proportions.
float Image::PreferredHeight(float width) {
    return _sprite ? _sprite->Size.Y : 0;
}

// Without a sprite the answer is always `Stretch`, which keeps a solid image away from the
// painting paths that read the sprite's size or border. `Auto` also stretches a bordered sprite
// that fills radially, because only `PaintPlain` can draw a sector.
ImageMode Image::EffectiveMode() const {
    if (!_sprite)
        return ImageMode::Stretch;
    if (_mode != ImageMode::Auto)
        return _mode;
    return _sprite->Border == Insets{} || FillsRadially() ? ImageMode::Stretch : ImageMode::Sliced;
}

void Image::Paint(Painter& painter) {
    const Rect area = Object().LocalRect();
    // An empty area has to stop here, since the shares and scales further down divide by its
    // sides.
    if ((!_sprite && !_solid) || area.IsEmpty() || _amount == 0)
        return;
    // What a camera films is shown as it comes: its picture is noted as shown on each paint.
    const Texture* source = _sprite ? _sprite->Source.get() : nullptr;
    const bool keeps = !source || !source->IsBlank();
    // Nine pieces cost a cut, a share and a corner each: a sliced image keeps them flat too. A plain one is quick to
    // work out again, and the screens hold thousands.
    const auto keeping =
        EffectiveMode() == ImageMode::Sliced ? Painter::Keeping::EvenFlat : Painter::Keeping::InPerspective;
    // Starts from zeros, so that the unused bytes, and the sprite's fields when there is none, are
    // equal in equal looks.
    Look look{};
    if (keeps) {
        look.Source = source;
        look.SourceWidth = source ? source->Width() : 0;
        look.SourceHeight = source ? source->Height() : 0;
        if (_sprite) {
            look.Region = _sprite->Region;
            look.Size = _sprite->Size;
            look.Border = _sprite->Border;
        }
        look.Tint = GetColor();
        look.Area = area;
        look.Amount = _amount;
        look.BorderScale = _borderScale;
        look.Mode = static_cast<uint8_t>(_mode);
        look.Fill = static_cast<uint8_t>(_fill);
        look.Grey = _grey;
        look.Solid = _solid;
        look.HasSprite = _sprite != nullptr;
        if (painter.Repeat(this, std::as_bytes(std::span(&look, 1)), keeping))
            return;
    }
    // Marks where this image's shapes begin, so that `Remember` is given just what `PaintShapes`
    // adds.
    const Painter::Mark from = painter.Here();
    PaintShapes(painter, area);
    if (keeps)
        painter.Remember(this, std::as_bytes(std::span(&look, 1)), from, keeping);
}

void Image::PaintShapes(Painter& painter, const Rect& area) const {
    painter.Tint(GetColor());
    switch (const ImageMode mode = EffectiveMode()) {
    case ImageMode::Sliced: return PaintSliced(painter, area);
    case ImageMode::Tiled: return PaintTiled(painter, area);
    case ImageMode::Fit:
    case ImageMode::Cover: {
        // The smaller scale fits the picture inside, the larger one covers the area. A sprite of
        // 100 by 50 in 200 by 200 has the scales 2 and 4: `Fit` draws 200 by 100, `Cover` 400 by
        // 200 with its sides cropped.
        const auto [inside, around] = std::minmax({area.Width() / _sprite->Size.X, area.Height() / _sprite->Size.Y});
        const Vec2 half = _sprite->Size * (mode == ImageMode::Fit ? inside : around) / 2;
        const Rect picture{area.Center() - half, area.Center() + half};
        return PaintPlain(painter, picture, picture.Intersection(area));
    }
    default: return PaintPlain(painter, area, area);
    }
}

bool Image::IsOpaque() const {
    // `Fit` may leave strips of the rectangle bare. The effective mode is asked because a solid
    // image covers everything even if its mode says `Fit`.
    const bool isWhole = _amount >= 1 && EffectiveMode() != ImageMode::Fit;
    return isWhole && GetColor().A >= 1 && (_solid || (_sprite && _opaque));
}

// Keeps the side that the fill starts from and moves the opposite one: 0.4 of a width of 200 spans
// 0 to 80 for `Right` and 120 to 200 for `Left`. The result is never smaller than `leastSize`
// along the fill. Round directions leave the area whole.
Rect Image::FilledPart(Rect area, Vec2 leastSize) const {
    if (_amount == 1)
        return area;
    const float width = std::max(area.Width() * _amount, leastSize.X);
    const float height = std::max(area.Height() * _amount, leastSize.Y);
    switch (_fill) {
    case FillDirection::Right: area.Max.X = area.Min.X + width; break;
    case FillDirection::Left: area.Min.X = area.Max.X - width; break;
    case FillDirection::Up: area.Max.Y = area.Min.Y + height; break;
    case FillDirection::Down: area.Min.Y = area.Max.Y - height; break;
    default: break;
    }
    return area;
}

// `area` is where the whole picture would lie, `visible` the part of it on show. The amount is
// measured on `visible`, so half of a cropped picture is half of the rectangle.
void Image::PaintPlain(Painter& painter, const Rect& area, const Rect& visible) const {
    painter.Use(_sprite.get(), area.Size(), _grey);
    if (FillsRadially() && _amount < 1)
        FillSector(painter, visible, area, 360 * _amount, _fill == FillDirection::Clockwise);
    else
        FillWithin(painter, FilledPart(visible), area);
}

void Image::PaintSliced(Painter& painter, const Rect& area) const {
    const Insets& border = _sprite->Border;
    const Vec2 low{border.Left, border.Bottom}, high{border.Right, border.Top}, both = low + high;
    // Borders that do not fit shrink on both axes, so that round corners stay round.
    const float scale = std::min({_borderScale, area.Width() / both.X, area.Height() / both.Y});
    // A partly filled bar keeps its far cap for as long as there is room for it.
    const Rect window = FilledPart(area), body = FilledPart(area, both * scale);

    const Rect natural{{}, _sprite->Size};
    // With caps of 20 and a width of 200, half filled to the right, the cuts are 0, 20, 80 and
    // 100. At a tenth the body stays 40 wide for both caps while the window ends at 20, which
    // hides the far one.
    const Vec2 cuts[] = {body.Min, body.Min + low * scale, body.Max - high * scale, body.Max};
    // The same cuts as fractions of the unscaled sprite: a border of 20 in a width of 100 gives 0,
    // 0.2, 0.8 and 1.
    const Vec2 parts[] = {{0, 0}, ShareOf(natural, low), ShareOf(natural, natural.Max - high), {1, 1}};
    painter.Use(_sprite.get(), _sprite->Size * scale, _grey);
    // A side without a border makes two cuts coincide; its empty pieces are dropped by
    // `FillWithin`.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            FillWithin(painter, window, {{cuts[x].X, cuts[y].Y}, {cuts[x + 1].X, cuts[y + 1].Y}},
                       {{parts[x].X, parts[y].Y}, {parts[x + 1].X, parts[y + 1].Y}});
}

// Lays tiles from the bottom left corner and lets the window cut the last ones: tiles of 40 across
// 100 start at 0, 40 and 80, the third showing only 20. The loops advance by the tile's size, so
// it must be above 0.
void Image::PaintTiled(Painter& painter, const Rect& area) const {
    const Vec2 tile = _sprite->Size * _borderScale;
    const Rect window = FilledPart(area);
    const auto corner = [&](float column, float row) { return area.Min + tile * Vec2{column, row}; };
    painter.Use(_sprite.get(), tile, _grey);
    for (int row = 0; row * tile.Y < area.Height(); ++row)
        for (int column = 0; column * tile.X < area.Width(); ++column)
            FillWithin(painter, window, {corner(column, row), corner(column + 1, row + 1)});
}
