#pragma once

#include "engine/di/Inject.h"
#include "game/match/records/TileAddress.h"

#include <array>
#include <vector>

class PairtileHolder;

/// Where the copies of one item are: on the board from the top down, then in the hand, then in the super-undo slots.
struct MatchEntry {
    std::vector<TileAddress> Addresses;
    int TileId = 0;
};

/// Each list is in the order of the items, and includes the hand and the super-undo slots.
struct Matches {
    std::vector<MatchEntry> InteractableBoard;
    std::vector<MatchEntry> VisibleBoard;
    std::vector<MatchEntry> AnyBoard;

    std::array<const std::vector<MatchEntry>*, 3> NearestFirst() const {
        return {&InteractableBoard, &VisibleBoard, &AnyBoard};
    }
};

/// Finds the cards that the magnet and the magnifier may take.
class MatchCardService {
public:
    /// Leaves out the board's card targets, and face-down cards whose item steering has dealt to others.
    Matches CalculateMatches() const;

private:
    Inject<PairtileHolder> _stateHolder;
};
