#pragma once

#include "data/records/PuzzleIds.h"

/// The player has tried to place a puzzle piece on its map.
struct PuzzlePieceUsedSignal {
    /// A piece was placed.
    bool DidUse = false;
    PuzzleID PuzzleID;
    /// The placement came from a golden piece.
    bool IsGolden = false;
};
