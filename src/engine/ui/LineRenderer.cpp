/*
 * Turns a list of points into a strip of quads, one for each stretch between neighbours that
 * differ. Markup fills in the points and the width; painting drops repeats and works out one
 * sideways offset for each point, which the two quads meeting there share. The bounds come from
 * the points as stored, with a margin wide enough for the sharpest bend.
 */
#include "engine/ui/LineRenderer.h"

#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/base/Strings.h"
#include "engine/render/Painter.h"

REGISTER_COMPONENT(LineRenderer);

namespace {

Vec2 Perpendicular(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = way.Length();
    return length > 0 ? Vec2{-way.Y, way.X} / length : Vec2{};
}

} // namespace

void LineRenderer::Configure(const Markup& markup) {
    Graphic::Configure(markup);
    SetWidth(markup.Get("width", _width));
    if (const std::string* points = markup.Find("points"))
        for (const std::string_view text : Strings::Words(*points, ",")) {
            if (!Markup::Convert(text, _points.emplace_back()))
                markup.Fail(Format("\"{}\" is not a point", text));
        }
}

void LineRenderer::Paint(Painter& painter) {
    // Points that repeat the one before make no bend.
    std::vector<Vec2> points;
    for (const Vec3& point : _points)
        if (points.empty() || points.back() != point.XY())
            points.push_back(point.XY());
    if (points.size() < 2 || _width <= 0)
        return;
    painter.Use(nullptr, {});
    painter.Tint(GetColor());
    // Each point moves out to both sides along the bisector of its bend, so that the parts meet without gaps; a
    // sharp bend is cut at twice the half width.
    const float half = _width / 2;
    const auto offsetAt = [&](size_t at) {
        const Vec2 before = at > 0 ? Perpendicular(points[at - 1], points[at]) : Vec2{};
        const Vec2 after = at + 1 < points.size() ? Perpendicular(points[at], points[at + 1]) : Vec2{};
        const Vec2 sum = before + after;
        const float length = sum.Length();
        // An end has only one neighbour, and where the line doubles straight back the two
        // perpendiculars cancel out, which leaves no bisector to divide by.
        if (at == 0 || at + 1 == points.size() || length < 1e-6f)
            return (at == 0 ? after : before) * half;
        const Vec2 bisector = sum / length;
        const float cosine = bisector.X * after.X + bisector.Y * after.Y;
        // At a right angle the cosine is about 0.707, so a width of 6 gives an offset of about
        // 4.24 instead of 3.
        return bisector * (half / std::max(cosine, 0.5f));
    };
    Vec2 offset = offsetAt(0);
    for (size_t at = 0; at + 1 < points.size(); ++at) {
        const Vec2 next = offsetAt(at + 1);
        painter.Fill({points[at] - offset, points[at] + offset, points[at + 1] + next, points[at + 1] - next},
                     {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}});
        offset = next;
    }
}

Rect LineRenderer::PaintBounds() {
    if (_points.empty())
        return {};
    Rect bounds{_points.front().XY(), _points.front().XY()};
    for (const Vec3& point : _points)
        bounds = bounds.Including(point.XY());
    // With the cosine held at 0.5 or more, an offset is at most twice the half width, which is the
    // full width.
    const Vec2 margin{_width, _width};
    return {bounds.Min - margin, bounds.Max + margin};
}
