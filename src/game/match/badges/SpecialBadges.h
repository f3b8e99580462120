#pragma once

#include "engine/scene/Child.h"
#include "game/match/signals/LevelFlowSignals.h"

#include <map>

class MatchSpecialBadgeView;
class Templates;

/// The badges of the level's specials (in Blueprints/Match/Specials). The animations end when their badge does.
class SpecialBadges : public Component {
public:
    using ViewData = SpecialBadgesViewData;

    /// Replaces all badges.
    void SpawnViews(const std::vector<ViewData>& badges);
    /// False if the type has a badge already, or never has one.
    bool Spawn(MatchSpecialType type);
    /// Null if there is none.
    MatchSpecialBadgeView* GetBadgeView(MatchSpecialType type) const;

    Async<> IncreaseSpecialProgress(MatchSpecialType type, int newValue, int goal, float duration);
    Async<> AnimateFull(MatchSpecialType type);
    Async<> ResetSpecialProgress(MatchSpecialType type, int newGoal, float duration);

    OptionalChild<SceneObject> BadgeParent{"BadgeParent"};

private:
    MatchSpecialBadgeView* ExpectBadge(MatchSpecialType type) const;

    Inject<Templates> _templates;
    std::map<MatchSpecialType, Ref<MatchSpecialBadgeView>> _badges;
};
