#pragma once

#include "game/match/rules/MatchBoardLogicalState.h"

#include <array>
#include <optional>
#include <vector>

struct PairtileState;

/// Plans one explosion: which cards it throws, and where they can land.
class BombBlast {
public:
    /// Cards land with their corner on cells 0 to 12.
    static constexpr int GridCells = 13;

    BombBlast(const PairtileState& state, int epicenter);

    /// From the highest index down. The epicenter stays.
    const std::vector<int>& Candidates() const { return _candidates; }
    /// The nearest cell where a card overlaps no card, no object, and no place to which an undo could return one.
    std::optional<CardCoordinate> TakeFreeCell();

private:
    void AddUsedCoordinates(const CellRect& cells);

    CardCoordinate _centre;
    std::vector<int> _candidates;
    std::array<std::array<bool, GridCells>, GridCells> _used{};
};
