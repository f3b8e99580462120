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

TEST_F(ParticleSystemTest, ALoopingEmitterStepsNoMoreOftenThanAskedAndKeepsUpWithTheClock) {
    Get<Animations>().SetLoopSteps(30);
    auto& system = Build(R"(<ParticleSystem loop="true" rate="0" burst="1" lifetime="10" speed="60" direction="0"/>)")
                       .RequireComponent<ParticleSystem>();
    Frames();
    std::vector<float> places;
    for (int frame = 0; frame < 6; ++frame) {
        Frames();
        places.push_back(system.Particles().at(0).Position.X);
    }
    EXPECT_EQ(places[0], places[1]);
    EXPECT_NE(places[1], places[2]);
    EXPECT_EQ(places[2], places[3]);
    Seconds(1);
    EXPECT_NEAR(system.Particles().at(0).Position.X, 60 * (1 + 7 / 60.f), 3);
}
