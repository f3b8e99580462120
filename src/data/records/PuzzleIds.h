#pragma once

#include <cstddef>
#include <functional>
#include <string>

/// Where one piece image lives: the map's album key and the piece's index.
struct PuzzlePieceAddress {
    int Location = -1;
    int Order = -1;

    static constexpr PuzzlePieceAddress Empty() { return {-1, -1}; }
    bool IsEmpty() const { return Location == -1 && Order == -1; }
    bool operator==(const PuzzlePieceAddress&) const = default;
    int HashCode() const {
        return static_cast<int>((static_cast<unsigned>(Location) * 397u) ^ static_cast<unsigned>(Order));
    }
    std::string ToString() const;
};

template <>
struct std::hash<PuzzlePieceAddress> {
    size_t operator()(const PuzzlePieceAddress& address) const { return static_cast<size_t>(address.HashCode()); }
};

/// A piece on an information panel.
struct PuzzleID {
    int MapID = -1;
    int PieceID = -1;
    /// The panel offers a golden piece for it.
    bool IsGolden = false;

    PuzzleID AsGolden() const { return {MapID, PieceID, true}; }
    bool operator==(const PuzzleID&) const = default;
};
