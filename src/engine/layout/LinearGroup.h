#pragma once

#include "engine/layout/LayoutGroup.h"

#include <cstdint>

/// Children in one line. With `stretch="true"` all of them span it crosswise.
class LinearGroup : public LayoutGroup {
public:
    bool CanUseRoom(int axis) const override;

protected:
    explicit LinearGroup(int axis) : _axis(static_cast<uint8_t>(axis)) {}

    void Configure(const Markup& markup) override;
    float MeasureWidth(const Items& items) const override;
    float MeasureHeight(const Items& items, float width) const override;
    void Arrange(const Items& items, Rect room) override;

private:
    using Lengths = std::vector<float>;

    static Lengths NaturalWidths(const Items& items);
    static Lengths NaturalHeights(const Items& items, const Lengths& widths);
    /// The room that holds items of these lengths.
    float Needed(int axis, const Items& items, const Lengths& lengths) const;
    /// Turns natural lengths into those that the items get in `room`.
    Lengths Allot(int axis, const Items& items, Lengths lengths, float room) const;
    Lengths AllotAlong(const Items& items, Lengths lengths, float room) const;
    float Gaps(const Items& items) const { return Spacing()[_axis] * static_cast<float>(items.size() - 1); }

    /// A byte, so that it and the flag fill the end of `LayoutGroup`'s last word.
    uint8_t _axis;
    bool _stretch = false;
};

/// From left to right. Where it is too narrow, its labels wrap.
class Row : public LinearGroup {
public:
    Row() : LinearGroup(0) {}
};

/// From top to bottom.
class Column : public LinearGroup {
public:
    Column() : LinearGroup(1) {}
};
