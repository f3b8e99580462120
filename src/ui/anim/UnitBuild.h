#pragma once

#include "engine/base/Math.h"
#include "engine/base/Owner.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"

#include <vector>

class AnimationHost;
class ScaleToAspect;

/// Hears that the construction effect over a unit has ended.
class IBuildAnimationFinished {
public:
    virtual ~IBuildAnimationFinished() = default;
    virtual void AnimationFinished(int unitIndex) = 0;
};

/// A construction effect to play over one unit, where its picture lies. A `UnitIndex` of -1 asks for nothing.
struct BuildAnimationRequest {
    int UnitIndex = -1;
    Vec2 Position;
    Vec2 Size;
    Vec2 Pivot;
    Vec2 Scale;
    Ref<IBuildAnimationFinished> Listener;

    bool operator==(const BuildAnimationRequest&) const = default;
};

/// A construction effect over a unit. Free while its `Id` is -1; claimed by a unit until its effect has ended,
/// which it then reports and deactivates itself.
class UnitBuild final : public Component {
public:
    int Id = -1;

    void StartAnimation(const BuildAnimationRequest& request);

    /// The effect that plays for `unitIndex` from a screen's pool: the one that already plays for that unit, a free
    /// one, or a new copy of `source` under `parent`, which joins the pool. It comes activated.
    static UnitBuild& Claim(std::vector<Ref<UnitBuild>>& pool, const UnitBuild& source, SceneObject& parent,
                            int unitIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> WaitForEnd();
    void Finish();

    OptionalChild<ScaleToAspect> _scaler;
    OptionalChild<AnimationHost> _animation;
    Ref<IBuildAnimationFinished> _callback;
    Async<> _waiting;
};
