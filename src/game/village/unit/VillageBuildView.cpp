/*
 * Starts one construction effect for each request whose unit index is not -1: a batch for units 2
 * and 4 claims two effects from `_units` and plays both.
 */
#include "game/village/unit/VillageBuildView.h"

#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(VillageBuildView);

UnitBuild& VillageBuildView::Claim(std::vector<Ref<UnitBuild>>& pool, const UnitBuild& source, SceneObject& parent,
                                   int unitIndex) {
    return UnitBuild::Claim(pool, source, parent, unitIndex);
}

void VillageBuildView::Render() {
    for (const BuildAnimationRequest& request : State.Requests) {
        if (request.UnitIndex != -1)
            Claim(_units, *_template, Object(), request.UnitIndex).StartAnimation(request);
    }
}
