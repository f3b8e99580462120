// Every frame runs this: the release build optimises it for speed.
#include "engine/ui/ChangedParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rounds outwards, then adds a pixel: 10.2 to 20.5 becomes 9 to 22, a width of 13.
PixelRect PixelsAround(float left, float top, float right, float bottom) {
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

/// The shapes of two batches that may pair up, and whether all of both do.
size_t AlikeRun(const Painter::Batch& a, const Painter::Batch& b, bool& whole) {
    const bool alike = a.Shared == b.Shared;
    whole = alike && a.Count == b.Count;
    return alike ? std::min(a.Count, b.Count) : size_t{0};
}

// Compares bits, not values: 0 and -0 count as different, which at worst redraws a shape that
// looks the same.
bool SameBytes(const Quad* a, const Quad* b, size_t count) {
    return std::memcmp(a, b, count * sizeof(Quad)) == 0;
}

constexpr size_t Run = 16;

} // namespace

size_t ChangedParts::SameAtStart(std::span<const Painter::Batch> batchesWas, std::span<const Painter::Batch> batchesNow,
                                 std::span<const Quad> was, std::span<const Quad> now) {
    size_t alike = 0;
    // Stops after the first pair that is not whole, for behind it the shapes no longer line up.
    // Counts of 10 and 5 against 10 and 8, with the same materials, give 15 candidates.
    for (size_t index = 0, whole = 1; whole && index < std::min(batchesWas.size(), batchesNow.size()); ++index) {
        bool wholeBatch = false;
        alike += AlikeRun(batchesWas[index], batchesNow[index], wholeBatch);
        whole = wholeBatch;
    }
    const size_t limit = std::min({alike, was.size(), now.size()});
    size_t head = 0;
    // Whole runs first, then single shapes within the run that differs: if shape 20 is the first
    // changed, this stops at 16 and the next loop at 20.
    while (head + Run <= limit && SameBytes(&was[head], &now[head], Run))
        head += Run;
    while (head < limit && SameBytes(&was[head], &now[head], 1))
        ++head;
    return head;
}

// Counts independently of `SameAtStart`: for two equal frames given in full, both return every
// shape. A `now` without its head keeps the tail out of it through the limit below.
size_t ChangedParts::SameAtEnd(std::span<const Painter::Batch> batchesWas, std::span<const Painter::Batch> batchesNow,
                               std::span<const Quad> was, std::span<const Quad> now) {
    const size_t wasCount = batchesWas.size(), nowCount = batchesNow.size();
    size_t alike = 0;
    for (size_t back = 0, whole = 1; whole && back < std::min(wasCount, nowCount); ++back) {
        bool wholeBatch = false;
        alike += AlikeRun(batchesWas[wasCount - 1 - back], batchesNow[nowCount - 1 - back], wholeBatch);
        whole = wholeBatch;
    }
    const size_t limit = std::min({alike, was.size(), now.size()});
    const Quad* const wasEnd = was.data() + was.size();
    const Quad* const nowEnd = now.data() + now.size();
    size_t tail = 0;
    while (tail + Run <= limit && SameBytes(wasEnd - tail - Run, nowEnd - tail - Run, Run))
        tail += Run;
    while (tail < limit && SameBytes(wasEnd - tail - 1, nowEnd - tail - 1, 1))
        ++tail;
    return tail;
}

// Keeps the parts further apart than `Gap` by swallowing each one near the new area before adding
// it.
void ChangedParts::Add(PixelRect area) {
    if (area.IsEmpty())
        return;
    for (size_t at = 0; at < _parts.size();) {
        if (IsNear(_parts[at], area)) {
            area = area.Union(_parts[at]);
            _parts.erase(_parts.begin() + static_cast<std::ptrdiff_t>(at));
            // The grown area may now reach parts already passed as too far away, so the search
            // starts over.
            at = 0;
        } else {
            ++at;
        }
    }
    _parts.push_back(area);
    // Changes scattered all over (a shower of sparks) are drawn as one part: each costs a pass over the frame.
    if (_parts.size() > MaxParts) {
        for (const PixelRect& part : _parts)
            area = area.Union(part);
        _parts.assign(1, area);
    }
}

void ChangedParts::KeepWithin(const PixelRect& all) {
    // Cutting only shrinks the parts, so they still cannot overlap.
    std::erase_if(_parts, [&](PixelRect& part) { return (part = part.Intersection(all)).IsEmpty(); });
}

PixelRect ChangedParts::Around(const Quad& quad) {
    float left = quad[0].X, top = quad[0].Y, right = left, bottom = top;
    for (const Vertex& corner : quad) {
        left = std::min(left, corner.X), right = std::max(right, corner.X);
        top = std::min(top, corner.Y), bottom = std::max(bottom, corner.Y);
    }
    return PixelsAround(left, top, right, bottom);
}

PixelRect ChangedParts::Shown(const Quad& quad, const PixelRect& part, const PixelRect& size) {
    const PixelRect whole = Around(quad);
    const Vertex &from = quad[0], &to = quad[2];
    // Without an extent in U or V the scale below would divide by zero.
    if (from.U == to.U || from.V == to.V)
        return whole;
    // x = U * scaleX + offsetX at every corner, and the same for y and V.
    const float scaleX = (to.X - from.X) / (to.U - from.U), scaleY = (to.Y - from.Y) / (to.V - from.V);
    const float offsetX = from.X - from.U * scaleX, offsetY = from.Y - from.V * scaleY;
    constexpr float Tolerance = 1.f / 64;
    // Corners 0 and 2 gave the scale, so the other two decide: on a quad turned by a quarter they
    // miss by far more than rounding.
    const bool upright = std::ranges::all_of(quad, [&](const Vertex& corner) {
        return std::abs(corner.U * scaleX + offsetX - corner.X) <= Tolerance &&
               std::abs(corner.V * scaleY + offsetY - corner.Y) <= Tolerance;
    });
    if (!upright)
        return whole;
    // A pixel of the picture is blended into those that sample beside it: one more all round.
    const float left = static_cast<float>(part.X - 1) / size.Width,
                right = static_cast<float>(part.X + part.Width + 1) / size.Width;
    const float top = static_cast<float>(part.Y - 1) / size.Height,
                bottom = static_cast<float>(part.Y + part.Height + 1) / size.Height;
    // A picture 128 wide on a quad from x 200 to 456 has scale 256 and offset 200. A part at 17,
    // 14 wide, widens to 16 to 32, so it lands on 232 to 264.
    const float x0 = left * scaleX + offsetX, x1 = right * scaleX + offsetX;
    const float y0 = top * scaleY + offsetY, y1 = bottom * scaleY + offsetY;
    // A mirrored quad has a negative scale, which swaps the ends. The intersection matters where
    // the quad shows just a section of the picture: the part may lie partly or wholly outside it.
    return PixelsAround(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)).Intersection(whole);
}

// Growing one of the two is enough: with `a` from 0 to 10, a `b` starting at 33 is near, one
// starting at 34 is not.
bool ChangedParts::IsNear(const PixelRect& a, const PixelRect& b) {
    return !PixelRect{a.X - Gap, a.Y - Gap, a.Width + 2 * Gap, a.Height + 2 * Gap}.Intersection(b).IsEmpty();
}
