#pragma once

#include "engine/layout/LayoutGroup.h"

/// Children in equal cells, row by row from the top. A last row that is not full is aligned like the whole.
///
///     columns="3"       without it, as many as the width holds
///     cell="200 240"    without it, the size of the largest child
class Grid : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cell; }
    void SetCellSize(Vec2 size) { Change(_cell, size); }
    void SetColumns(int columns) { Change(_columns, columns); }

protected:
    void Configure(const Markup& markup) override;
    float MeasureWidth(const Items& items) const override;
    float MeasureHeight(const Items& items, float width) const override;
    void Arrange(const Items& items, Rect room) override;

private:
    Vec2 CellFor(const Items& items) const;
    int ColumnsIn(float width, Vec2 cell) const;
    /// The size of a block of cells.
    Vec2 Extent(Vec2 cell, int columns, int rows) const;

    Vec2 _cell;
    int _columns = 0;
};
