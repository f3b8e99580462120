#pragma once

#include "game/match/records/CardTypes.h"

#include <set>
#include <vector>

/// The level's special bar: progress towards each special, its earned uses, and which one is armed.
class MatchSpecialCollection {
public:
    NESTED_ENUM(MatchSpecialAddResult, Fail = 0, Added, AddedFinished, Reset);

    struct AddResult {
        MatchSpecialAddResult Result = MatchSpecialAddResult::Fail;
        SpecialTypeCount Requirement;
        int CurrentCount = 0;
    };

    explicit MatchSpecialCollection(const std::vector<SpecialTypeCount>& goals);

    /// Each board card counts once. Reaching the goal earns a use, and leaves it to the caller to `Reset`.
    AddResult Add(int cardIndex, SpecialTypeCount typeCount);
    AddResult Add(int cardIndex, MatchSpecialType type) { return Add(cardIndex, {type, 1}); }
    AddResult Reset(MatchSpecialType type);
    /// Does not check that a use is left.
    bool UseSpecialType(MatchSpecialType type);
    /// 0 for a special that the level lacks.
    int GetUsageCount(MatchSpecialType type) const;
    MatchSpecialType GetSelectedType() const;
    bool ToggleSelection(MatchSpecialType type);
    const SpecialEffectEntry* GetEntryByType(MatchSpecialType type) const;

    std::vector<SpecialEffectEntry> Entries;
    std::set<int> CollectedCardsForSpecial;

private:
    SpecialEffectEntry* Find(MatchSpecialType type);
};
