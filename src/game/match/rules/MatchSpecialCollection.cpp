/*
 * Keeps one entry per special with its progress, its earned uses and its armed flag, and finds
 * entries by a linear search on the goal's type. Progress runs from `Add` to a caller's `Reset`,
 * while uses are earned and spent independently of it. Nothing here stops two entries from being
 * armed at once; callers disarm the old one first.
 */
#include "game/match/rules/MatchSpecialCollection.h"

#include <algorithm>

MatchSpecialCollection::MatchSpecialCollection(const std::vector<SpecialTypeCount>& goals) {
    for (const SpecialTypeCount& goal : goals)
        Entries.push_back({goal});
}

MatchSpecialCollection::AddResult MatchSpecialCollection::Add(int cardIndex, SpecialTypeCount typeCount) {
    SpecialEffectEntry* entry = Find(typeCount.Type);
    // The type is checked first, so a card with an unknown special is not marked as counted. The
    // set is shared by all specials, and a repeated card fails here.
    if (!entry || !CollectedCardsForSpecial.insert(cardIndex).second)
        return {MatchSpecialAddResult::Fail, typeCount};

    entry->CountCurrent += typeCount.Count;
    if (entry->CountCurrent < entry->Goal.Count)
        return {MatchSpecialAddResult::Added, entry->Goal, entry->CountCurrent};
    // With a goal of 3, the third card gives 3 and earns one use. The count stays at 3 until
    // `Reset`; without that, a fourth card would reach 4 and earn another.
    ++entry->Actives;
    return {MatchSpecialAddResult::AddedFinished, entry->Goal, entry->CountCurrent};
}

MatchSpecialCollection::AddResult MatchSpecialCollection::Reset(MatchSpecialType type) {
    SpecialEffectEntry* entry = Find(type);
    if (!entry)
        return {};
    // Clears the progress only. Earned uses and the record of counted cards remain.
    entry->CountCurrent = 0;
    return {MatchSpecialAddResult::Reset, entry->Goal};
}

bool MatchSpecialCollection::UseSpecialType(MatchSpecialType type) {
    SpecialEffectEntry* entry = Find(type);
    if (entry)
        --entry->Actives;
    return entry != nullptr;
}

int MatchSpecialCollection::GetUsageCount(MatchSpecialType type) const {
    const SpecialEffectEntry* entry = GetEntryByType(type);
    return entry ? entry->Actives : 0;
}

MatchSpecialType MatchSpecialCollection::GetSelectedType() const {
    const auto selected = std::ranges::find_if(Entries, &SpecialEffectEntry::Selected);
    return selected == Entries.end() ? MatchSpecialType::None : selected->Goal.Type;
}

// The result says whether the special exists, not whether it is now armed.
bool MatchSpecialCollection::ToggleSelection(MatchSpecialType type) {
    SpecialEffectEntry* entry = Find(type);
    if (entry)
        entry->Selected = !entry->Selected;
    return entry != nullptr;
}

const SpecialEffectEntry* MatchSpecialCollection::GetEntryByType(MatchSpecialType type) const {
    const auto found = std::ranges::find(Entries, type, [](const auto& entry) { return entry.Goal.Type; });
    return found == Entries.end() ? nullptr : &*found;
}

SpecialEffectEntry* MatchSpecialCollection::Find(MatchSpecialType type) {
    return const_cast<SpecialEffectEntry*>(GetEntryByType(type));
}
