/*
 * Places children in equal cells, filling rows from the top. Measuring and arranging share
 * `CellFor`, `ColumnsIn` and `Extent`, so for the same width they agree on the number of rows.
 */
#include "engine/layout/Grid.h"

#include "engine/base/Markup.h"
#include "engine/layout/LayoutItem.h"

REGISTER_COMPONENT(Grid);

void Grid::Configure(const Markup& markup) {
    LayoutGroup::Configure(markup);
    markup.Read("cell", _cell);
    markup.Read("columns", _columns);
}

Vec2 Grid::CellFor(const Items& items) const {
    Vec2 cell = _cell;
    if (_cell.X <= 0)
        for (const LayoutItem* item : items)
            cell.X = std::max(cell.X, item->NaturalWidth());
    // The width must be settled first, because an item's natural height depends on it.
    if (_cell.Y <= 0)
        for (const LayoutItem* item : items)
            cell.Y = std::max(cell.Y, item->NaturalHeight(cell.X));
    return cell;
}

int Grid::ColumnsIn(float width, Vec2 cell) const {
    if (_columns > 0)
        return _columns;
    const float pitch = std::max(cell.X + Spacing().X, 1.0f);
    // Width 640 with cells of 200 and spacing 20 gives 660.01 / 220, so 3 columns; the 0.01 keeps
    // a rounding error from losing the last.
    return std::max(static_cast<int>((width + Spacing().X + 0.01f) / pitch), 1);
}

Vec2 Grid::Extent(Vec2 cell, int columns, int rows) const {
    return (cell + Spacing()) * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - Spacing();
}

float Grid::MeasureWidth(const Items& items) const {
    const int count = static_cast<int>(items.size());
    return Extent(CellFor(items), _columns > 0 ? std::min(_columns, count) : count, 1).X;
}

float Grid::MeasureHeight(const Items& items, float width) const {
    const Vec2 cell = CellFor(items);
    return Extent(cell, 1, (static_cast<int>(items.size()) - 1) / ColumnsIn(width, cell) + 1).Y;
}

void Grid::Arrange(const Items& items, Rect room) {
    const Vec2 cell = CellFor(items);
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsIn(room.Width(), cell);
    const int rows = (count - 1) / columns + 1;

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The height covers all rows, but the width only this one: with 7 items in 3 columns, the
        // last row is aligned as a single cell.
        const Vec2 block = Extent(cell, std::min(columns, count - row * columns), rows);
        // Y grows upwards, so the top row has the highest index.
        const Vec2 place{static_cast<float>(i % columns), static_cast<float>(rows - 1 - row)};
        items[i]->Place(room.Min + (room.Size() - block) * Alignment() + (cell + Spacing()) * place, cell);
    }
}
