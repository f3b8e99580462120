#pragma once

/// The player's drop group for puzzle pieces; 0 until the server's first full answer.
struct PuzzleGroupHolder {
    int PuzzleGroup = 0;
};
