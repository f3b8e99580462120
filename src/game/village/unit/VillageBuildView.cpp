#include "game/village/unit/VillageBuildView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

#include <algorithm>

REGISTER_COMPONENT(VillageBuildView);

UnitBuild& VillageBuildView::Claim(std::vector<Ref<UnitBuild>>& pool, const UnitBuild& source, SceneObject& parent,
                                   int unitIndex) {
    std::erase_if(pool, [](const Ref<UnitBuild>& unit) { return !unit; });
    const auto find = [&](int id) {
        return std::ranges::find_if(pool, [id](const Ref<UnitBuild>& unit) { return unit->Id == id; });
    };
    if (const auto same = find(unitIndex); same != pool.end())
        return **same;
    UnitBuild* free = nullptr;
    if (const auto unused = find(-1); unused != pool.end()) {
        free = unused->Get();
    } else {
        free = Templates::Clone(source.Object(), parent).GetComponent<UnitBuild>();
        pool.emplace_back(free);
    }
    free->Object().SetActive(true);
    return *free;
}

void VillageBuildView::Render() {
    for (const BuildAnimationRequest& request : State.Requests) {
        if (request.UnitIndex != -1)
            Claim(_units, *_template, Object(), request.UnitIndex).StartAnimation(request);
    }
}
