#pragma once

#include "data/profile/GiftRecords.h"

#include <string>
#include <vector>

/// The pieces that a friend's gift brought.
struct PuzzleReceiveData {
    /// The sender's network id.
    std::string GiftFromId;
    std::string GiftFromName;
    /// A golden piece is {-1, -1}.
    std::vector<GiftPuzzleData> Pieces;
};
