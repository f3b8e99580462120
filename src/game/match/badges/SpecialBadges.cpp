/*
 * Keeps at most one badge for each special type and passes progress animations on to it.
 * `SpawnViews` replaces the set and starts each badge at zero. The animation methods look their
 * badge up through `ExpectBadge`, which logs a missing one, and then return an empty result, so a
 * caller can await them either way.
 */
#include "game/match/badges/SpecialBadges.h"

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "game/match/badges/MatchSpecialBadgeView.h"

REGISTER_COMPONENT(SpecialBadges);

void SpecialBadges::SpawnViews(const std::vector<ViewData>& badges) {
    // The map is emptied before the new badges are made, because `Spawn` refuses a type that is
    // still in it.
    for (const auto& [type, badge] : std::exchange(_badges, {})) {
        badge->Object().SetActive(false);
        badge->Object().Destroy();
    }
    // If a type is listed twice, the first entry wins and its goal stays. Types that `Spawn` does
    // not accept are skipped.
    for (const ViewData& badge : badges)
        if (Spawn(badge.Type))
            GetBadgeView(badge.Type)->SetInitialCount(0, badge.MaxCount);
}

bool SpecialBadges::Spawn(MatchSpecialType type) {
    if (_badges.contains(type) || (type != MatchSpecialType::Magnet && type != MatchSpecialType::Bomb))
        return false;
    // The type's name completes the template path, so a type let through above needs a template of
    // its own.
    SceneObject& badge = _templates->Instantiate("Blueprints/Match/BadgesSpecial/MatchSpecialBadge" + ToString(type),
                                                 BadgeParent ? *BadgeParent : Object());
    _badges[type] = badge.RequireComponent<MatchSpecialBadgeView>();
    return true;
}

MatchSpecialBadgeView* SpecialBadges::GetBadgeView(MatchSpecialType type) const {
    const auto found = _badges.find(type);
    return found == _badges.end() ? nullptr : found->second.Get();
}

// For callers that count on the badge being there; `GetBadgeView` stays silent about a missing
// one.
MatchSpecialBadgeView* SpecialBadges::ExpectBadge(MatchSpecialType type) const {
    MatchSpecialBadgeView* badge = GetBadgeView(type);
    if (!badge)
        Log::Error("Couldn't find badge of type : {}", ToString(type));
    return badge;
}

Async<> SpecialBadges::IncreaseSpecialProgress(MatchSpecialType type, int newValue, int goal, float duration) {
    MatchSpecialBadgeView* badge = ExpectBadge(type);
    return badge ? badge->SetCount(newValue, goal, duration) : Async<>();
}

Async<> SpecialBadges::AnimateFull(MatchSpecialType type) {
    MatchSpecialBadgeView* badge = ExpectBadge(type);
    return badge ? badge->AnimateFull() : Async<>();
}

Async<> SpecialBadges::ResetSpecialProgress(MatchSpecialType type, int newGoal, float duration) {
    MatchSpecialBadgeView* badge = ExpectBadge(type);
    return badge ? badge->ResetCount(newGoal, duration) : Async<>();
}
