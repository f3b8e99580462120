#pragma once

/// A piece offered for sharing. -1/-1 stands for a golden piece.
struct SharePuzzleData {
    /// The map's album key.
    int Id = -1;
    int Piece = -1;
    /// Copies available.
    int Total = 0;

    bool IsGolden() const { return Id == -1 && Piece == -1; }
    bool operator==(const SharePuzzleData&) const = default;
};
