/*
 * Turns grid coordinates and slot numbers into positions for cards, with y pointing up, so that
 * lower places have a negative y. The functions keep no state.
 */
#include "game/match/board/BoardLayout.h"

#include "game/match/rules/PairtileBoard.h"

Vec2 BoardLayout::GetPositionOnGrid(const CardPositionData& position) {
    constexpr int cellWidth = PairtileService::TileWidth / 2, cellHeight = PairtileService::TileHeigth / 2;
    const int x = position.Coordinate.X * cellWidth + position.Offset.X * PairtileService::TileOffset;
    const int y = position.Coordinate.Y * cellHeight + position.Offset.Y * PairtileService::TileOffset;
    return {static_cast<float>(x), static_cast<float>(-y)};
}

Vec2 BoardLayout::GetCardHolderEndPosition(int index) {
    return {index * CardSize.X, 0};
}

Vec2 BoardLayout::GetMergeEndPosition(int index) {
    return GetCardHolderEndPosition(-index);
}

Vec2 BoardLayout::GetExtraHandPosition(int index) {
    // With three to a row, index 4 is column 1 of row 1: one card width to the right and one
    // `TileOffset` up.
    const int column = index % PairtileExtraBoard::ExtraTilesRow, row = index / PairtileExtraBoard::ExtraTilesRow;
    return {column * CardSize.X, static_cast<float>(row * PairtileService::TileOffset)};
}

Vec2 BoardLayout::GetMagnetMergeEndPosition(float rowWidth, float cardScale, float gap, int index) {
    const Vec2 size = CardSize * cardScale;
    // In a row 300 wide, with cards 80 wide after scaling and a gap of 10, slot 0 starts at 110,
    // slot -1 at 20 and slot 1 at 200.
    return {(rowWidth - size.X) / 2 + (gap + size.X) * index, -size.Y};
}
