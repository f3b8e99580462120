#pragma once

#include "game/match/rules/MatchBoardLogicalState.h"

#include <vector>

/// What the removals of one move have laid bare, each thing once.
struct Uncovered {
    /// The cards whose look has changed.
    std::vector<int> Cards;
    std::vector<int> Objects;
    std::vector<ReduceData> PartlyUncovered;

    void Add(const MatchBoardLogicalState::RemoveOperation& operation);
};
