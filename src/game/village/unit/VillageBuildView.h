#pragma once

#include "ui/anim/UnitBuild.h"
#include "ui/views/UIView.h"

#include <vector>

struct VillageBuildViewData {
    bool Disabled = false;
    /// Raised with every new batch, so that equal requests still play again.
    int Index = 0;
    std::vector<BuildAnimationRequest> Requests;

    bool operator==(const VillageBuildViewData&) const = default;
};

/// The construction effects over the units of a screen, one pooled `UnitBuild` for each unit that builds. Its part
/// "BuildTemplate" is the effect that it copies.
class VillageBuildView final : public UIView<VillageBuildViewData> {
public:
    static constexpr const char* EventBuildFinished = "BuildFinished";

    /// The effect that plays for `request`: the one that already plays for its unit, a free one, or a new one.
    static UnitBuild& Claim(std::vector<Ref<UnitBuild>>& pool, const UnitBuild& source, SceneObject& parent,
                            int unitIndex);

private:
    void Render() override;

    Child<UnitBuild> _template{"BuildTemplate"};
    std::vector<Ref<UnitBuild>> _units;
};
