/*
 * Picks the cards an explosion throws and hands out landing cells for them one at a time. The
 * constructor fills both the candidate list and the grid of blocked corners, and TakeFreeCell
 * blocks more corners with each cell it gives, so later cards land clear of earlier ones.
 */
#include "game/match/rules/BombBlast.h"

#include "game/match/rules/PairtileState.h"

namespace {

constexpr int BlastRadius = 4;
constexpr int BlastLayersUp = 5;

int ClampToGrid(int cell) {
    return std::clamp(cell, 0, BombBlast::GridCells - 1);
}

} // namespace

BombBlast::BombBlast(const PairtileState& state, int epicenter) : _centre(state.GetCardPosition(epicenter).Coordinate) {
    const PairtileBoard& board = state.Board;
    for (int index = board.ArrayCount - 1; index >= 0; --index) {
        if (!board.IsInPlay(index))
            continue;
        AddUsedCoordinates(state.MatchBoardLogicalState.Node(index).Cells);

        const BoardEntityType type = board.EntityType[index];
        const int dx = board.X[index] - _centre.X, dy = board.Y[index] - _centre.Y;
        // Distance runs from corner to corner: dx 2 and dy 3 give 13, within 16, while dx 3 and dy
        // 3 give 18 and fall outside.
        if (index != epicenter && (type == BoardEntityType::Card || type == BoardEntityType::PowerUp) &&
            board.Z[index] >= _centre.Z - BlastLayersUp && board.Visuals[index] >= 1 &&
            dx * dx + dy * dy <= BlastRadius * BlastRadius)
            _candidates.push_back(index);
    }
    for (const auto& removal : state.History)
        AddUsedCoordinates(state.MatchBoardLogicalState.Node(removal.RemovedCardIndex).Cells);
}

// Searches growing squares, row by row, so a diagonal cell at radius 1 comes before a straight one
// at radius 2.
std::optional<CardCoordinate> BombBlast::TakeFreeCell() {
    for (int radius = 1; radius <= GridCells; ++radius) {
        for (int y = ClampToGrid(_centre.Y - radius); y <= ClampToGrid(_centre.Y + radius); ++y) {
            for (int x = ClampToGrid(_centre.X - radius); x <= ClampToGrid(_centre.X + radius); ++x) {
                if (!_used[y][x]) {
                    AddUsedCoordinates({x, y});
                    return CardCoordinate{x, y};
                }
            }
        }
    }
    return std::nullopt;
}

// Blocks the corners from which a 2 by 2 card would overlap the rectangle: at X 4 with width 2
// these are 3, 4 and 5.
void BombBlast::AddUsedCoordinates(const CellRect& cells) {
    for (int y = ClampToGrid(cells.Y - 1); y <= ClampToGrid(cells.Y + cells.SizeY - 1); ++y) {
        for (int x = ClampToGrid(cells.X - 1); x <= ClampToGrid(cells.X + cells.SizeX - 1); ++x)
            _used[y][x] = true;
    }
}
