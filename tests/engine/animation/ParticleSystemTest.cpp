#include "engine/animation/ParticleSystem.h"

#include "tests/support/EngineTest.h"

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ReportsItsStopOnceWhenTheLastParticleBelowItIsGone) {
    auto& system = Build(R"(<ParticleSystem burst="5" rate="20" duration="0.5" lifetime="1">
                              <ParticleSystem burst="1" lifetime="2"/></ParticleSystem>)")
                       .RequireComponent<ParticleSystem>();
    int stops = 0;
    system.Stopped.Add(this, [&] { ++stops; });
    Seconds(0.9f);
    EXPECT_NEAR(system.Particles().size(), 15, 1);
    Seconds(0.9f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(stops, 0);
    Seconds(1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Get<Animations>().MoverCount(), 0u);
}

TEST_F(ParticleSystemTest, ParticlesCanBeSteeredPausedAndEnded) {
    auto& system =
        Build(R"(<ParticleSystem autoplay="false" lifetime="5" speed="0"/>)").RequireComponent<ParticleSystem>();
    system.Emit(1);
    system.Particles()[0].Velocity = {60, 0};
    Seconds(1);
    system.Pause();
    Seconds(1);
    EXPECT_NEAR(system.Particles()[0].Position.X, 60, 0.01);

    system.Play();
    system.Particles()[0].RemainingLifetime = 0;
    Frames();
    EXPECT_FALSE(system.IsAlive());
}
