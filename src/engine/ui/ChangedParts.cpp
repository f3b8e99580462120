#include "engine/ui/ChangedParts.h"

#include <algorithm>
#include <cmath>

namespace {

PixelRect PixelsAround(float left, float top, float right, float bottom) {
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

} // namespace

void ChangedParts::Add(PixelRect area) {
    if (area.IsEmpty())
        return;
    for (size_t at = 0; at < _parts.size();) {
        if (IsNear(_parts[at], area)) {
            area = area.Union(_parts[at]);
            _parts.erase(_parts.begin() + static_cast<std::ptrdiff_t>(at));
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
    if (from.U == to.U || from.V == to.V)
        return whole;
    // x = U * scaleX + offsetX at every corner, and the same for y and V.
    const float scaleX = (to.X - from.X) / (to.U - from.U), scaleY = (to.Y - from.Y) / (to.V - from.V);
    const float offsetX = from.X - from.U * scaleX, offsetY = from.Y - from.V * scaleY;
    constexpr float Tolerance = 1.f / 64;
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
    const float x0 = left * scaleX + offsetX, x1 = right * scaleX + offsetX;
    const float y0 = top * scaleY + offsetY, y1 = bottom * scaleY + offsetY;
    return PixelsAround(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)).Intersection(whole);
}

bool ChangedParts::IsNear(const PixelRect& a, const PixelRect& b) {
    return !PixelRect{a.X - Gap, a.Y - Gap, a.Width + 2 * Gap, a.Height + 2 * Gap}.Intersection(b).IsEmpty();
}
