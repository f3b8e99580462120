#pragma once

/// The player has tried to place a puzzle piece on its map.
struct PuzzlePieceUsedSignal {
    bool DidUse = false;
};
