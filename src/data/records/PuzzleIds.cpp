/*
 * Formats a piece address as text, map first, then piece.
 */
#include "data/records/PuzzleIds.h"

#include "engine/base/Format.h"

std::string PuzzlePieceAddress::ToString() const {
    return Format("Puzzle piece. Location: {} Order: {}", Location, Order);
}
