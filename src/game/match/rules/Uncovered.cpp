/*
 * Gathers the results of several removals into one record. Cards that turned visible or clickable
 * go into one list without repeats, and partial reveals of the same object are summed.
 */
#include "game/match/rules/Uncovered.h"

void Uncovered::Add(const MatchBoardLogicalState::RemoveOperation& operation) {
    for (const auto* changed : {&operation.CardsBecameVisible, &operation.CardsBecameClickable}) {
        for (const int index : *changed) {
            if (std::ranges::find(Cards, index) == Cards.end())
                Cards.push_back(index);
        }
    }
    Objects.insert(Objects.end(), operation.HiddenObjectsRevealed.begin(), operation.HiddenObjectsRevealed.end());
    for (const ReduceData& reduce : operation.HiddenObjectsPartiallyRevealed) {
        // Two operations that reduce object 8 by 1 and then by 2 leave one entry with 3.
        const auto earlier = std::ranges::find(PartlyUncovered, reduce.Index, &ReduceData::Index);
        if (earlier == PartlyUncovered.end())
            PartlyUncovered.push_back(reduce);
        else
            earlier->Reduced += reduce.Reduced;
    }
}
