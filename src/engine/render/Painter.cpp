// Every frame runs this: the release build optimises it for speed.
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

/// Bilinear filtering stays smooth up to about this many texels a pixel, and is sharper than the next level.
constexpr float MostTexelsPerPixel = 1.7f;
/// Beyond this level, the neighbours on an atlas page would bleed in.
constexpr int LastAtlasLevel = 3;

// Picks how often the picture is halved before it is drawn: a 1024 by 1024 region shown on 256 by
// 256 pixels has 4 texels a pixel, then 2, then 1, so level 2. A region shown at no size has
// infinite density, and the loop ends at `last`.
uint8_t LevelFor(const Sprite& sprite, Vec2 shownPixels) {
    const Texture& texture = *sprite.Source;
    const bool isWhole = sprite.Region == PixelRect{0, 0, texture.Width(), texture.Height()};
    const int last = isWhole ? TextureVariant::LevelCount - 1 : LastAtlasLevel;
    // The axis that is shrunk least decides, so that a picture squeezed one way only stays sharp
    // along the other.
    float density =
        std::min(sprite.Region.Width / std::abs(shownPixels.X), sprite.Region.Height / std::abs(shownPixels.Y));
    uint8_t level = 0;
    for (; density > MostTexelsPerPixel && level < last; density /= 2)
        ++level;
    return level;
}

// `Fill` pairs the corners of a shape and of its picture part by index, and `FillInPerspective`
// interpolates along the edges 0-3 and 0-1, so both must come in this order.
Painter::Corners CornersOf(const Rect& rect) {
    return {rect.Min, Vec2{rect.Min.X, rect.Max.Y}, rect.Max, Vec2{rect.Max.X, rect.Min.Y}};
}

/// Bit for bit, so that a zero of either sign, which may place a corner at -0, counts as itself.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Graphics painted within this many frames of the painter are kept.
constexpr uint64_t KeptForClears = 240;

// Tests the box around the quad: a turned quad may pass though it misses the clip. One that merely
// touches an edge covers no pixel and counts as outside.
bool IsOutside(const Quad& quad, PixelRect clip) {
    // Pairwise, which spares a call for each shape.
    const float left = std::min(std::min(quad[0].X, quad[1].X), std::min(quad[2].X, quad[3].X));
    const float right = std::max(std::max(quad[0].X, quad[1].X), std::max(quad[2].X, quad[3].X));
    const float top = std::min(std::min(quad[0].Y, quad[1].Y), std::min(quad[2].Y, quad[3].Y));
    const float bottom = std::max(std::max(quad[0].Y, quad[1].Y), std::max(quad[2].Y, quad[3].Y));
    return right <= clip.X || left >= clip.X + clip.Width || bottom <= clip.Y || top >= clip.Y + clip.Height;
}

} // namespace

// The colours are scaled by alpha and rounded to the nearest byte: red 1 at alpha 0.5 gives 128,
// and so does the alpha itself, from `byte(1)`.
Pixel Premultiplied(Color colour) {
    const float alpha = Clamp01(colour.A);
    const auto byte = [&](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(colour.R), byte(colour.G), byte(colour.B), byte(1)};
}

// Starts a new painting. The quads, batches and targets go, but the graphics kept for `Repeat`
// stay, with the order in which they were last used. A painting that used none leaves that order
// alone.
void Painter::Clear() {
    if (!_order.empty()) {
        _lastOrder.swap(_order);
        _order.clear();
        // `_clears` is not counted up yet, so this is the number that `Used` stamped on the
        // graphics of the painting that ends here.
        _lastOrderIn = _clears;
    }
    _expected = 0;
    // A clear or two for each frame.
    if (++_clears - _sweptAt >= KeptForClears) {
        // Without allocating: the forgotten leave the table, and the others are told their new places.
        const auto forgotten = [&](const Kept& kept) { return kept.UsedIn + KeptForClears < _clears; };
        // The table goes first, while the forgotten can still be listed. With a sweep at clear
        // 480, a graphic last used in 239 goes, and one used in 240 stays until a later sweep.
        for (const Kept& kept : _kept)
            if (forgotten(kept))
                _keptAt.erase(kept.Graphic);
        std::erase_if(_kept, forgotten);
        // `Remember` adds to the table and to `_kept` together, so each graphic left here has its
        // entry and the lookup cannot miss.
        for (size_t at = 0; at < _kept.size(); ++at)
            _keptAt.find(_kept[at].Graphic)->second = at;
        // Their places moved.
        _lastOrder.clear();
        _sweptAt = _clears;
    }
    _quads.clear();
    _batches.clear();
    _repeats = 0;
    _hiddenBatches = 0;
    _shownTargets.clear();
    _hiddenTargets = 0;
}

// Hands over the quads painted since the last `Cover`, then clears. When nothing is hidden the
// buffers are swapped, which copies nothing and leaves the painter the old one to refill. If every
// batch is hidden, `kept` ends up empty.
void Painter::ClearInto(std::vector<Quad>& kept) {
    const size_t first = _hiddenBatches < _batches.size() ? _batches[_hiddenBatches].First : _quads.size();
    if (first == 0)
        kept.swap(_quads);
    else
        kept.assign(_quads.begin() + static_cast<ptrdiff_t>(first), _quads.end());
    Clear();
}

// Marks all that was painted so far as hidden by what follows. `Submit` then only readies those
// batches, and `Add` and `Repeat` open a new batch at this boundary, so that no later quad joins a
// hidden one.
void Painter::Cover() {
    _hiddenBatches = _batches.size();
    _hiddenTargets = _shownTargets.size();
}

// False as well for a target that was not painted at all.
bool Painter::ShowsOnlyHidden(const Texture& target) const {
    const auto isTarget = [&](const auto& shown) { return shown.first == &target; };
    const auto targets = std::span(_shownTargets);
    return std::ranges::any_of(targets.first(_hiddenTargets), isTarget) &&
           std::ranges::none_of(targets.subspan(_hiddenTargets), isTarget);
}

// The largest size at which the target is shown, relative to its own pixels, so that it suffices
// for each place that shows it; 1 when nothing tells.
float Painter::ShownShare(const Texture& target) const {
    float share = 0;
    for (const auto& [shown, atShare] : _shownTargets)
        if (shown == &target)
            share = std::max(share, atShare);
    return share > 0 ? share : 1;
}

// Counts the hidden ones too.
bool Painter::Shows(const Texture& target) const {
    return std::ranges::any_of(_shownTargets, [&](const auto& shown) { return shown.first == &target; });
}

void Painter::Place(const Affine& toPixels, float pixelsPerUnit, float opacity, PixelRect clip, bool grey) {
    _grey = grey;
    _perspective.reset();
    _toPixels = toPixels;
    _pixelsPerUnit = pixelsPerUnit;
    // The longer axis sets the scale, so that a stretched placement gets a picture level fine
    // enough for its larger side.
    _scale = std::max(toPixels.AxisX.Length(), toPixels.AxisY.Length());
    _opacity = opacity;
    _material.Clip = clip;
}

void Painter::Place(const Projective& toPixels, float nearest, float opacity, PixelRect clip, bool grey) {
    // The tangent at the origin stands in for the projection where a single scale is needed, as in
    // `Use`; an origin not in front of the viewer has none. This call resets `_perspective`, so it
    // has to come before the assignment below.
    Place(toPixels.W({}) > 0 ? toPixels.Tangent({}) : Affine{}, 1, opacity, clip, grey);
    _perspective = toPixels;
    _nearest = nearest;
}

void Painter::Use(const Sprite* sprite, Vec2 shownSize, bool grey) {
    if (!sprite || !sprite->Source) {
        // Plain colour: the corners' texture coordinates count for nothing, and are the same whatever was painted
        // before, so that the shapes follow from the graphic alone.
        _material = {.Clip = _material.Clip};
        _uvOrigin = {};
        _uvExtent = {};
    } else if (sprite->Source->IsBlank()) {
        const Vec2 shown = shownSize * _scale;
        // Shown pixels for each of the region's, on the axis that needs more: 800 by 600 shown on
        // 400 by 450 gives 0.75.
        const float share = std::max(std::abs(shown.X) / static_cast<float>(sprite->Region.Width),
                                     std::abs(shown.Y) / static_cast<float>(sprite->Region.Height));
        _shownTargets.emplace_back(sprite->Source.get(), share);
        Use(*sprite->Source, sprite->Region);
        // Only its top left part may be filled.
        const float filled = sprite->Source->FilledShare();
        // Origin and extent shrink together, towards the top left: a whole picture half filled
        // goes from origin (0, 1) and extent (1, -1) to (0, 0.5) and (0.5, -0.5).
        _uvOrigin = _uvOrigin * filled;
        _uvExtent = _uvExtent * filled;
    } else
        Use(*sprite->Source, sprite->Region, {LevelFor(*sprite, shownSize * _scale * _detail), grey || _grey});
}

void Painter::Use(Texture& texture, PixelRect region, TextureVariant variant) {
    _material.Source = &texture;
    _material.Variant = variant;
    // Halving rounds up, so a smaller level may cover a little more than the picture.
    const int rounding = (1 << variant.Level) - 1;
    // The size that the level covers, in full-size pixels: a width of 101 at level 2 halves to 51
    // and 26, which stand for 104, so the picture ends at U 101/104.
    const auto width = static_cast<float>((texture.Width() + rounding) & ~rounding);
    const auto height = static_cast<float>((texture.Height() + rounding) & ~rounding);
    // Parts count upwards from the region's bottom, while V runs down the texture, hence the
    // origin at the bottom edge and the negative height.
    _uvOrigin = {region.X / width, (region.Y + region.Height) / height};
    _uvExtent = {region.Width / width, -region.Height / height};
}

// Opacity goes into alpha before the premultiplying, so that it fades the colours too.
void Painter::Tint(Color colour, bool additive) {
    colour.A *= _opacity;
    if (_grey) {
        const float luminance = 0.299f * colour.R + 0.587f * colour.G + 0.114f * colour.B;
        colour = Color{luminance, luminance, luminance, colour.A};
    }
    _tint = Premultiplied(colour);
    // With premultiplied blending, alpha 0 takes nothing away from what lies beneath, so the
    // colours are simply added to it.
    if (additive)
        _tint.A = 0;
}

void Painter::Fill(const Rect& area, const Rect& part) {
    Fill(CornersOf(area), CornersOf(part));
}

void Painter::Fill(const Corners& corners, const Corners& parts) {
    if (_perspective)
        return FillInPerspective(corners, parts);
    Quad quad;
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const Vec2 position = _toPixels * corners[corner];
        quad[corner] = {position.X, position.Y, _tint, _uvOrigin.X + parts[corner].X * _uvExtent.X,
                        _uvOrigin.Y + parts[corner].Y * _uvExtent.Y};
    }
    Add(quad);
}

void Painter::FillInPerspective(const Corners& corners, const Corners& parts) {
    const Projective& toPixels = *_perspective;
    std::array<Vec2, 4> pixels;
    float nearest = std::numeric_limits<float>::max(), farthest = 0;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const float depth = toPixels.W(corners[corner]);
        // One corner too near drops the whole shape; it is not cut. The negated comparison also
        // refuses a depth that is not a number, and the second test keeps out zero and negative
        // depths whatever `_nearest` is.
        if (!(depth >= _nearest) || depth <= 0)
            return;
        nearest = std::min(nearest, depth), farthest = std::max(farthest, depth);
        pixels[corner] = toPixels * corners[corner];
    }
    // The renderers interpolate a picture evenly across each triangle, which bends it where the depth varies; split
    // into n by n parts, the bend shrinks by n squared. Plain colour does not bend.
    constexpr float MostBend = 1, MostSplits = 8;
    const Rect around = Rect{pixels[0], pixels[0]}.Including(pixels[1]).Including(pixels[2]).Including(pixels[3]);
    // Depths of 10 and 11 across 400 pixels bend by 0.1 * 400 / 4 = 10 pixels; the root, 3.2,
    // rounds up to 4 splits, so 16 quads. Even depth gives 0, which the clamp raises to 1.
    const float bend = (farthest / nearest - 1) * std::max(around.Width(), around.Height()) / 4;
    const int splits =
        _material.Source ? static_cast<int>(std::clamp(std::ceil(std::sqrt(bend / MostBend)), 1.f, MostSplits)) : 1;
    const auto within = [&](const Corners& of, float s, float t) {
        return LerpUnclamped(LerpUnclamped(of[0], of[3], s), LerpUnclamped(of[1], of[2], s), t);
    };
    for (int row = 0; row < splits; ++row) {
        for (int column = 0; column < splits; ++column) {
            // A part's end is computed just as the next one's start, so neighbours share their
            // corners exactly and no seam opens between them.
            const float s0 = static_cast<float>(column) / splits, s1 = static_cast<float>(column + 1) / splits;
            const float t0 = static_cast<float>(row) / splits, t1 = static_cast<float>(row + 1) / splits;
            const std::array<Vec2, 4> at{Vec2{s0, t0}, Vec2{s0, t1}, Vec2{s1, t1}, Vec2{s1, t0}};
            Quad quad;
            for (size_t corner = 0; corner < quad.size(); ++corner) {
                const auto [s, t] = at[corner];
                // The point is interpolated on the shape first and projected afterwards, which
                // puts each inner corner where perspective has it. Unsplit, the corners projected
                // above serve again.
                const Vec2 position = splits == 1 ? pixels[corner] : toPixels * within(corners, s, t);
                const Vec2 part = within(parts, s, t);
                quad[corner] = {position.X, position.Y, _tint, _uvOrigin.X + part.X * _uvExtent.X,
                                _uvOrigin.Y + part.Y * _uvExtent.Y};
            }
            Add(quad);
        }
    }
}

void Painter::Add(const Quad& quad) {
    // A tint of all zeros changes nothing when blended. An additive tint has alpha 0 too, but
    // passes by its colours.
    if (_tint == Pixel{} || IsOutside(quad, _material.Clip))
        return;
    // Only the last batch is extended, never an earlier one of the same material, since that would
    // change what is drawn over what. The new batch is added before the quad, so that `First` is
    // the quad's index.
    if (_batches.size() == _hiddenBatches || _batches.back().Shared != _material)
        _batches.push_back({_material, _quads.size()});
    _quads.push_back(quad);
    ++_batches.back().Count;
}

void Painter::Stamp(Vec2 centre, Vec2 size, float degrees) {
    const float radians = Radians(degrees);
    // Half the width and half the height as turned axes: a size of 4 by 2 at 90 degrees gives
    // right (0, 2) and up (-1, 0). The corners below then follow the order of `CornersOf`.
    const Vec2 right = Vec2{std::cos(radians), std::sin(radians)} * (size.X / 2);
    const Vec2 up = Vec2{-std::sin(radians), std::cos(radians)} * (size.Y / 2);
    Fill({centre - right - up, centre - right + up, centre + right + up, centre + right - up}, CornersOf(WholePicture));
}

// All of the placing that decides which quads a graphic yields; `Repeat` trusts kept quads only
// while this is unchanged. A new setting that affects the quads must be added here and in
// `SamePlacing`.
Painter::Placing Painter::Placement() const {
    return {.ToPixels = _toPixels,
            .Perspective = _perspective.value_or(Projective{}),
            .InPerspective = _perspective.has_value(),
            .Grey = _grey,
            .Nearest = _nearest,
            .PixelsPerUnit = _pixelsPerUnit,
            .Opacity = _opacity,
            .Detail = _detail,
            .Clip = _material.Clip};
}

namespace {

template <typename Placing>
bool SamePlacing(const Placing& a, const Placing& b) {
    // Compared field by field, as padding between the fields could differ while the values agree.
    return SameBits(a.ToPixels, b.ToPixels) && a.InPerspective == b.InPerspective &&
           (!a.InPerspective || SameBits(a.Perspective, b.Perspective)) && a.Grey == b.Grey &&
           SameBits(a.Nearest, b.Nearest) && SameBits(a.PixelsPerUnit, b.PixelsPerUnit) &&
           SameBits(a.Opacity, b.Opacity) && SameBits(a.Detail, b.Detail) && a.Clip == b.Clip;
}

} // namespace

// Graphics mostly return in the order of the last painting, so the expected one is tried before
// the table is searched. The pointer holds only until `_kept` grows or is swept.
Painter::Kept* Painter::Find(const void* graphic) {
    if (_expected < _lastOrder.size()) {
        if (Kept& next = _kept[_lastOrder[_expected]]; next.Graphic == graphic)
            return &next;
    }
    const auto found = _keptAt.find(graphic);
    return found == _keptAt.end() ? nullptr : &_kept[found->second];
}

void Painter::Used(Kept& kept) {
    // `At` still refers to the last order here, so it is read before it is overwritten. After A,
    // B, C, a painting without B finds C through the table, and the guesses go on from behind C.
    if (kept.UsedIn == _lastOrderIn && kept.UsedIn != _clears)
        _expected = kept.At + 1;
    kept.UsedIn = _clears;
    kept.At = _order.size();
    _order.push_back(static_cast<size_t>(&kept - _kept.data()));
}

// Paints the graphic again from its kept quads if its look and placement are the same, bit for
// bit. On false nothing has changed, and the caller can paint it and then call `Remember`.
bool Painter::Repeat(const void* graphic, std::span<const std::byte> look, Keeping keeping) {
    if (!_perspective && keeping == Keeping::InPerspective)
        return false;
    Kept* found = Find(graphic);
    if (!found)
        return false;
    Kept& kept = *found;
    // Fetched while the look is compared.
    __builtin_prefetch(kept.Quads.data());
    const std::span<const std::byte> keptLook = kept.LookBytes();
    if (keptLook.size() != look.size() || std::memcmp(keptLook.data(), look.data(), look.size()) != 0 ||
        !SamePlacing(kept.Placement, Placement()))
        return false;
    Used(kept);
    ++_repeats;
    // As `Add` batched them.
    size_t at = _quads.size();
    // The quads are only inserted after the runs, so `at` counts ahead to where each run will
    // begin.
    const auto repeatRun = [&](const Material& material, size_t count) {
        if (_batches.size() == _hiddenBatches || _batches.back().Shared != material)
            _batches.push_back({material, at});
        _batches.back().Count += count;
        at += count;
    };
    if (kept.FirstRun.second > 0)
        repeatRun(kept.FirstRun.first, kept.FirstRun.second);
    for (const auto& [material, count] : kept.LaterRuns)
        repeatRun(material, count);
    _quads.insert(_quads.end(), kept.Quads.begin(), kept.Quads.end());
    // The placement, and so the clip, is the same.
    _material = kept.After;
    // Leaves the painter as painting the graphic would have, for shapes that follow without
    // choosing a picture or tint of their own.
    _tint = kept.Tint;
    _uvOrigin = kept.UvOrigin;
    _uvExtent = kept.UvExtent;
    return true;
}

// Keeps what was painted since `from`, in place of what was kept for the graphic before. The
// placement is read now, so it must still be the one that the graphic was painted with.
void Painter::Remember(const void* graphic, std::span<const std::byte> look, Mark from, Keeping keeping) {
    if (!_perspective && keeping == Keeping::InPerspective)
        return;
    Kept* found = Find(graphic);
    if (!found) {
        _keptAt.emplace(graphic, _kept.size());
        found = &_kept.emplace_back();
        found->Graphic = graphic;
    }
    Kept& kept = *found;
    kept.LookSize = look.size();
    if (look.size() <= kept.Look.size())
        std::ranges::copy(look, kept.Look.begin());
    else
        kept.LongLook.assign(look.begin(), look.end());
    kept.Placement = Placement();
    kept.Quads.assign(_quads.begin() + static_cast<ptrdiff_t>(from.Quads), _quads.end());
    kept.FirstRun = {};
    kept.LaterRuns.clear();
    // The first batch may have begun before the graphic, with the last shapes of the one before.
    for (size_t index = from.Batches > 0 ? from.Batches - 1 : 0; index < _batches.size(); ++index) {
        const Batch& batch = _batches[index];
        // Only the graphic's own share of a batch counts: one that begins at quad 10 with 6 quads,
        // for a graphic begun at 12, gives a run of 4.
        const size_t begin = std::max(batch.First, from.Quads), end = batch.First + batch.Count;
        if (end <= begin)
            continue;
        if (kept.FirstRun.second == 0)
            kept.FirstRun = {batch.Shared, end - begin};
        else
            kept.LaterRuns.emplace_back(batch.Shared, end - begin);
    }
    kept.After = _material;
    kept.Tint = _tint;
    kept.UvOrigin = _uvOrigin;
    kept.UvExtent = _uvExtent;
    Used(kept);
}

void Painter::Anticipate(IRenderer& renderer) const {
    for (const Batch& batch : _batches)
        renderer.Anticipate(batch.Shared);
}

// The renderer hears of every material, hidden ones included, before the first draw, as
// `IRenderer::Anticipate` requires. Hidden batches are then only readied, and the rest are drawn
// in the order painted. The painter keeps its quads until it is cleared.
void Painter::Submit(IRenderer& renderer) const {
    Anticipate(renderer);
    for (const Batch& batch : std::span(_batches).first(_hiddenBatches))
        renderer.Ready(batch.Shared);
    for (const Batch& batch : std::span(_batches).subspan(_hiddenBatches))
        renderer.Draw(batch.Shared, Quads().subspan(batch.First, batch.Count));
}
