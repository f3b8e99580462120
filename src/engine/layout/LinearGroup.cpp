/*
 * Lays items out in one line along `_axis`. Measuring a height and arranging take the same steps:
 * natural widths, then the widths allotted in the room, then heights at those widths, for a text
 * that wraps grows taller. Along the line `AllotAlong` divides the room among all items; across it
 * `Allot` treats each item by itself.
 */
#include "engine/layout/LinearGroup.h"

#include "engine/base/Markup.h"
#include "engine/layout/LayoutItem.h"

#include <numeric>

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);

void LinearGroup::Configure(const Markup& markup) {
    LayoutGroup::Configure(markup);
    markup.Read("stretch", _stretch);
}

bool LinearGroup::CanUseRoom(int axis) const {
    if (axis != _axis)
        return _stretch;
    return std::ranges::any_of(CollectItems(), [](const LayoutItem* item) { return item->Flex() > 0; });
}

LinearGroup::Lengths LinearGroup::NaturalWidths(const Items& items) {
    Lengths widths;
    for (const LayoutItem* item : items)
        widths.push_back(item->NaturalWidth());
    return widths;
}

LinearGroup::Lengths LinearGroup::NaturalHeights(const Items& items, const Lengths& widths) {
    Lengths heights;
    for (size_t i = 0; i < items.size(); ++i)
        heights.push_back(items[i]->NaturalHeight(widths[i]));
    return heights;
}

float LinearGroup::MeasureWidth(const Items& items) const {
    return Needed(0, items, NaturalWidths(items));
}

float LinearGroup::MeasureHeight(const Items& items, float width) const {
    return Needed(1, items, NaturalHeights(items, Allot(0, items, NaturalWidths(items), width)));
}

// Expects at least one item, for an empty range has no largest length. Along the line, flexible
// items must get their shares without falling below their natural lengths. Lengths 50 with flex 1
// and 60 with flex 2 need 50 and 30 a share; the larger counts, so three shares take 150.
float LinearGroup::Needed(int axis, const Items& items, const Lengths& lengths) const {
    if (axis != _axis)
        return std::ranges::max(lengths);

    float rigid = Gaps(items), shares = 0, largestShare = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (const float flex = items[i]->Flex(); flex > 0) {
            shares += flex;
            largestShare = std::max(largestShare, lengths[i] / flex);
        } else {
            rigid += lengths[i];
        }
    }
    return rigid + shares * largestShare;
}

LinearGroup::Lengths LinearGroup::Allot(int axis, const Items& items, Lengths lengths, float room) const {
    if (axis == _axis)
        return AllotAlong(items, std::move(lengths), room);

    for (size_t i = 0; i < items.size(); ++i) {
        const LayoutItem& item = *items[i];
        // An item that neither spans nor narrows keeps its natural length, even where that exceeds
        // the room.
        if (_stretch || item.Spans(axis))
            lengths[i] = item.SpannedLength(axis, room);
        else if (axis == 0 && item.CanNarrow())
            lengths[i] = item.AtLeastMinimum(axis, std::min(lengths[i], room));
    }
    return lengths;
}

// Rigid items that can narrow give up a lack of room in proportion to their lengths. In a room of
// 200 without gaps, 100 and 150 lack 50, and become 80 and 120. The small tolerance keeps float
// rounding from narrowing items that fit.
LinearGroup::Lengths LinearGroup::AllotAlong(const Items& items, Lengths lengths, float room) const {
    const auto canNarrow = [&](size_t i) { return _axis == 0 && items[i]->CanNarrow(); };
    float spare = room - Gaps(items), shares = 0, narrowable = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Flex() > 0) {
            shares += items[i]->Flex();
        } else {
            spare -= lengths[i];
            narrowable += canNarrow(i) ? lengths[i] : 0;
        }
    }

    for (size_t i = 0; i < items.size(); ++i) {
        // `shares` cannot be zero here, since this item has added to it.
        if (items[i]->Flex() > 0)
            lengths[i] = spare * items[i]->Flex() / shares;
        else if (spare < -0.01f && narrowable > 0 && canNarrow(i))
            lengths[i] += spare * lengths[i] / narrowable;
        // The minimum comes last and is taken from no other item, so the total may exceed the
        // room.
        lengths[i] = items[i]->AtLeastMinimum(_axis, lengths[i]);
    }
    return lengths;
}

void LinearGroup::Arrange(const Items& items, Rect room) {
    const Lengths widths = Allot(0, items, NaturalWidths(items), room.Width());
    const Lengths heights = Allot(1, items, NaturalHeights(items, widths), room.Height());
    const Lengths& along = _axis == 0 ? widths : heights;
    const float total = std::accumulate(along.begin(), along.end(), Gaps(items));

    // With y up, a column's last child has the lowest position.
    float position = room.Min[_axis] + (room.Size()[_axis] - total) * Alignment()[_axis];
    for (size_t step = 0; step < items.size(); ++step) {
        const size_t i = _axis == 0 ? step : items.size() - 1 - step;
        const Vec2 size{widths[i], heights[i]};
        // Aligns the item on both axes; the next line then replaces the coordinate along the line
        // by the running position.
        Vec2 corner = room.Min + (room.Size() - size) * Alignment();
        corner[_axis] = position;
        items[i]->Place(corner, size);
        position += size[_axis] + Spacing()[_axis];
    }
}
