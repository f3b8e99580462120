/*
 * Checks how the smoke factor of a unit's layout scales the particles a system emits once
 * VillageSmoke::UpdateParticle has run.
 */
#include "assets/game/UnitPosition.h"
#include "engine/animation/ParticleSystem.h"
#include "game/village/unit/VillageUnitView.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using VillageSmokeTest = EngineTest;

TEST_F(VillageSmokeTest, TheLayoutsFactorGrowsThePuffsAndTheirLifeAndATenthOfItTheirSpeed) {
    // With autoplay off, the test relies on Emit alone for its particles.
    SceneObject& object =
        Build(R"(<ParticleSystem with="VillageSmoke" autoplay="false" lifetime="2" speed="100" particle-size="50"/>)");
    auto& smoke = object.RequireComponent<VillageSmoke>();
    auto& system = object.RequireComponent<ParticleSystem>();

    smoke.UpdateParticle(std::nullopt);
    system.Emit(1);
    EXPECT_FLOAT_EQ(system.Particles()[0].StartSize, 50) << "without a layout nothing changes";

    UnitPosition layout;
    layout.SmokeMultiplier = 2;
    smoke.UpdateParticle(layout);
    system.Emit(1);
    const Particle& puff = system.Particles().back();
    EXPECT_FLOAT_EQ(puff.StartSize, 100);
    EXPECT_FLOAT_EQ(puff.StartLifetime, 4);
    // 100 * 2 / 10 = 20; the length is compared because only the speed matters, not the direction.
    EXPECT_NEAR(std::hypot(puff.Velocity.X, puff.Velocity.Y), 20, 0.01);
}
