#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "ui/anim/AnimationSpawn.h"
#include "ui/anim/DirectedCurrencyParticleHost.h"

#include <memory>
#include <vector>

/// Flies bursts of coins to the coin counter. Each is a copy of the inactive part "GoldBlueprint", kept for reuse.
class UIAnimationView final : public Component {
public:
    void SpawnFrom(const AnimationSpawn& order);

    /// `FIRST_PARTICLE`, and later `LAST_PARTICLE`, once for each burst.
    Event<int> ParticleArrived;

private:
    using Host = DirectedCurrencyParticleHost;

    void Update() override;
    void OnDisable() override;

    Host& Spawn(const AnimationSpawn& order);
    Host& IdleHost();
    Vec2 DestinationOf(const AnimationSpawn& order) const;

    Child<SceneObject> _goldBlueprint{"GoldBlueprint"};
    Child<SceneObject> _coinsTransform{"../Coins/Icon"};
    Child<SceneObject> _coinDestinationPyramid{"PyramidDestination"};
    /// Those whose object is active are flying.
    std::vector<std::unique_ptr<Host>> _animationPool;
};
