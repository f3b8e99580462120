#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

/// A line through points of its object's own space, `width` units wide, drawn flat in the object's plane with mitred
/// bends: `<LineRenderer points="0 0, 120 40, 240 0" width="6" color="#ffffff"/>`. A point keeps the depth that it is
/// given, which the drawing does not use. It takes no touches unless `raycast="true"`.
class LineRenderer final : public Graphic {
public:
    const std::vector<Vec3>& Positions() const { return _points; }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    /// This and the next throw for an index beyond the points.
    Vec3 Position(int index) const { return _points.at(static_cast<size_t>(index)); }
    void SetPosition(int index, Vec3 point) { _points.at(static_cast<size_t>(index)) = point; }
    void SetPositions(std::vector<Vec3> points) { _points = std::move(points); }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = std::max(width, 0.f); }

    void Paint(Painter& painter) override;
    Rect PaintBounds() override;

private:
    void Configure(const Markup& markup) override;

    std::vector<Vec3> _points;
    float _width = 4;
};
