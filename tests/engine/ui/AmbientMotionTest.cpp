#include "engine/ui/AmbientMotion.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stage.h"
#include "tests/support/EngineTest.h"

namespace {

// A shade over a screen, as a dimmer under a popup: loops beneath it are drawn by the layer of order 1, the
// shade by order 2, and what is drawn over the shade by order 3 or by a later sibling of its own layer.
class AmbientMotionTest : public EngineTest {
protected:
    SceneObject& Screen = Build(R"(<Object>
        <Canvas id="Under" order="1">
          <Image id="Sparkle" with="AnimationPlayer" play="Twinkle"/>
          <Image id="Bounce" with="AnimationPlayer" clips="PopIn"/>
          <ParticleSystem id="Snow" size="100" rate="20" loop="true" duration="1" lifetime="5 5" speed="50 50"/>
        </Canvas>
        <Canvas id="Shading" order="2">
          <Image id="Shade" color="#00000080" with="Shade"/>
          <Image id="Beside" with="AnimationPlayer" play="Spin"/>
        </Canvas>
        <Canvas id="Over" order="3"><Image id="Showcase" with="AnimationPlayer" play="Spin"/></Canvas>
      </Object>)");

    void SetUp() override { Find<Image>("Shade").SetAlpha(0); }

    float Turn(std::string_view path) const { return Find(path).Rotation().Z; }
    Vec2 Flake() const { return Find<ParticleSystem>("Snow").Particles().front().Position; }
};

TEST_F(AmbientMotionTest, LoopsBeneathAShownShadeHoldStillAndGoOnOnceItHasGone) {
    Seconds(0.5f);
    const float before = Turn("Sparkle");
    ASSERT_NE(before, 0);

    Find<Image>("Shade").SetAlpha(0.5f);
    Frames();
    const float held = Turn("Sparkle");
    const Vec2 flake = Flake();
    Seconds(1);
    EXPECT_EQ(Turn("Sparkle"), held);
    EXPECT_EQ(Flake(), flake);
    // Over the shade, in a layer above or after it in its own, the loops go on.
    const float showcase = Turn("Showcase"), beside = Turn("Beside");
    Seconds(0.5f);
    EXPECT_NE(Turn("Showcase"), showcase);
    EXPECT_NE(Turn("Beside"), beside);

    // A hidden shade, as an inactive or transparent one, holds nothing; the sparkle goes on from where it was.
    for (const auto& hide : std::initializer_list<std::function<void()>>{
             [&] { Find("Shade").SetActive(false); },
             [&] { Find<Image>("Shade").SetEnabled(false); },
             [&] { Find<Image>("Shade").SetAlpha(0); },
         }) {
        Find("Shade").SetActive(true);
        Find<Image>("Shade").SetEnabled(true);
        Find<Image>("Shade").SetAlpha(0.5f);
        Frames();
        const float still = Turn("Sparkle");
        Frames(3);
        ASSERT_EQ(Turn("Sparkle"), still);
        hide();
        Frames(3);
        EXPECT_NE(Turn("Sparkle"), still);
        EXPECT_NEAR(Turn("Sparkle"), still, 10) << "it goes on, and does not leap ahead";
    }
    Seconds(0.2f);
    EXPECT_NE(Flake(), flake);
}

TEST_F(AmbientMotionTest, WhatEndsPlaysOnBeneathTheShade) {
    Find<Image>("Shade").SetAlpha(0.5f);
    auto& bounce = Find<AnimationPlayer>("Bounce");
    bool finished = false;
    bounce.Finished.Add(this, [&](const std::string&) { finished = true; });
    bounce.Play("PopIn");
    Seconds(0.5f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Find("Bounce").Scale().X, 1);
}

TEST_F(AmbientMotionTest, AShadeOnAMovingObjectMovesWithIt) {
    // A loop that moves the shade's own layer moves the shade, and is not beneath it.
    Build(R"(<Canvas id="Moving" order="2" with="AnimationPlayer" play="Spin">
        <Image id="Shade" color="#00000080" with="Shade"/></Canvas>)");
    Frames();
    const float turn = Turn("Moving");
    Seconds(0.5f);
    EXPECT_NE(Turn("Moving"), turn);
}

TEST_F(AmbientMotionTest, ALoopOutOfSightWakesNobodyAndShowsWhereItsTimeHasComeToOnceSeen) {
    // As in a window, where the loops step on a beat, and the stage tells what its drawings met.
    Animations& animations = Get<Animations>();
    animations.SetLoopSteps(30);
    Get<AmbientMotion>().FollowSight(Get<Stage>());
    Screen.SetActive(false);
    auto& seen = Build(R"(<Image size="100" with="AnimationPlayer" play="Spin"/>)");
    auto& beside = Build(R"(<Image pos="3000 0" size="100" with="AnimationPlayer" play="Spin"/>)");
    const auto drawn = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frames();
            TheEngine().Draw();
        }
    };
    drawn(2);
    ASSERT_GT(animations.NextChangeIn(), 0);
    // Beside the screen loops wake nobody, and they still turn in the frames that come for something else.
    seen.SetAnchoredPosition({-3000, 0});
    drawn(2);
    EXPECT_LT(animations.NextChangeIn(), 0);
    const float before = beside.Rotation().Z;
    drawn(6);
    EXPECT_NE(beside.Rotation().Z, before);
    // Brought into sight one wakes the window for its next step again, as far on as the other: neither was held.
    seen.SetAnchoredPosition({});
    drawn(2);
    const double due = animations.NextChangeIn();
    EXPECT_GT(due, 0);
    EXPECT_LE(due, 1 / 30.0 + 1e-6);
    EXPECT_EQ(beside.Rotation().Z, seen.Rotation().Z);
    // Nor does a transparent one in sight count as out of it: a fade that begins unseen still wakes the window.
    seen.RequireComponent<Image>().SetAlpha(0);
    beside.SetActive(false);
    drawn(2);
    EXPECT_GT(animations.NextChangeIn(), 0);
    animations.SetLoopSteps(0);
}

} // namespace
