#include "engine/animation/AnimationPlayer.h"

#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

class AnimationPlayerTest : public EngineTest {
protected:
    AnimationPlayer& Player = Build(R"(<Object><Image id="Face"/><Object id="Glow" active="false"/>
        <Add type="AnimationPlayer" clips="PopOut">
          <Clip name="Flip" length="1">
            <Track path="Face" property="color" keys="0:#ffffff, 1:#ff0000"/>
            <Track path="Face" property="sprite" keys="0:coin, 0.5:star"/>
            <Track path="Glow" property="active" keys="0:false, 0.5:true"/>
            <Event at="0" name="First"/><Event at="1" name="Last"/>
          </Clip>
          <Clip name="Beat" loop="true" length="0.1"><Event at="0.05" name="Beat"/></Clip>
          <Clip name="Visit"><Use clip="PopIn"/><Use clip="PopOut" at="1" speed="0.5"/></Clip>
        </Add></Object>)")
                                  .RequireComponent<AnimationPlayer>();
    std::vector<std::string> Heard;

    void SetUp() override {
        Player.EventReached.Add(this, [this](const std::string& name) { Heard.push_back(name); });
        Player.Finished.Add(this, [this](const std::string& name) { Heard.push_back(name + " finished"); });
    }
};

TEST_F(AnimationPlayerTest, PlaysTheQueueAndPutsBackWhatTheNextClipLeavesAlone) {
    Player.Play("Flip");
    Player.PlayQueued("PopOut");
    Seconds(0.75f);
    EXPECT_NEAR(Find<Image>("Face").GetColor().G, 0.25, 0.01);
    EXPECT_THAT(Find<Image>("Face").GetSprite()->Name, testing::EndsWith("star"));
    EXPECT_TRUE(Find("Glow").IsActiveSelf());

    Seconds(1);
    EXPECT_THAT(Heard, testing::ElementsAre("First", "Last", "Flip finished", "PopOut finished"));
    EXPECT_EQ(Find<Image>("Face").GetColor(), Color());
    EXPECT_FALSE(Find("Glow").IsActiveSelf());
    EXPECT_EQ(Player.Object().Scale().X, 0);
    EXPECT_THROW(Player.Play("Nope"), std::runtime_error);
}

TEST_F(AnimationPlayerTest, ALongFrameLosesNoEvent) {
    Player.SetSpeed(30);
    Player.Play("Beat");
    Frames();
    EXPECT_EQ(Heard.size(), 5u);
}

TEST_F(AnimationPlayerTest, UsedClipsFollowOneAnother) {
    EXPECT_FLOAT_EQ(Player.ClipLength("Visit"), 1.4f);
    Player.Play("Visit");
    Seconds(0.9f);
    EXPECT_EQ(Player.Object().Scale().X, 1);
    Seconds(0.6f);
    EXPECT_EQ(Player.Object().Scale().X, 0);
}

TEST_F(AnimationPlayerTest, DeactivatingPutsThePoseBackExceptWhatCodeHasChanged) {
    Player.Play("PopOut");
    Seconds(1);
    Player.Object().SetScale({2, 0, 1});
    Player.Object().SetActive(false);
    EXPECT_EQ(Player.Object().Scale(), (Vec3{2, 1, 1}));
}

TEST_F(AnimationPlayerTest, ALoopTakesItsStepsNoMoreOftenThanAskedAndWhatEndsMovesEveryFrame) {
    // The clip to play on enabling is the template's own text, not a copy: thousands of players are made at the start.
    static_assert(sizeof(AnimationPlayer) <= 312);
    Get<Animations>().SetLoopSteps(30);
    auto& loop = Build(R"(<Image with="AnimationPlayer" play="Spin"/>)");
    Player.Play("Flip");
    // Frames come 60 times a second: the loop turns at every other one, the clip that ends at each.
    std::vector<float> turns, greens;
    for (int frame = 0; frame < 8; ++frame) {
        Frames();
        turns.push_back(loop.Rotation().Z);
        greens.push_back(Find<Image>("Face").GetColor().G);
    }
    const auto changes = [](const std::vector<float>& values) {
        int count = 0;
        for (size_t at = 1; at < values.size(); ++at)
            count += values[at] != values[at - 1];
        return count;
    };
    EXPECT_EQ(changes(turns), 4);
    EXPECT_EQ(changes(greens), 7);
    // The steps keep up with the clock: after a second it has turned as far as a clip stepped every frame.
    Seconds(1);
    EXPECT_NEAR(loop.Rotation().Z, -30 * (1 + 8 / 60.f), 1);
}

TEST_F(AnimationPlayerTest, ALoopOfItsOwnRateStepsOnEveryOtherBeatAndWakesNobodyBetween) {
    Animations& animations = Get<Animations>();
    animations.SetLoopSteps(30);
    auto& slow = Build(R"(<Image><Add type="AnimationPlayer">
        <Clip name="Slow" loop="true" length="1" steps="15"><Track property="rotation" keys="0:0, 1:-360"/></Clip>
      </Add></Image>)");
    slow.RequireComponent<AnimationPlayer>().Play("Slow");
    auto& fast = Build(R"(<Image with="AnimationPlayer" play="Spin"/>)");
    Frames();
    // Frames come 60 times a second: the loops turn at every other one, the slower one at every fourth, and it says
    // so when asked what comes next.
    int slowTurns = 0, fastTurns = 0;
    for (int frame = 0; frame < 16; ++frame) {
        const float before[] = {slow.Rotation().Z, fast.Rotation().Z};
        Frames();
        slowTurns += slow.Rotation().Z != before[0];
        fastTurns += fast.Rotation().Z != before[1];
    }
    EXPECT_EQ(slowTurns, 4);
    EXPECT_EQ(fastTurns, 8);
    // Alone, it wakes nobody before its own next step.
    fast.SetActive(false);
    Frames();
    const double due = animations.NextChangeIn();
    ASSERT_GT(due, 0);
    ASSERT_LE(due, 1 / 15.0 + 1e-6);
    const float held = slow.Rotation().Z;
    for (long frame = std::lround(due * 60); frame > 1; --frame)
        Frames();
    EXPECT_EQ(slow.Rotation().Z, held);
    Frames();
    EXPECT_NE(slow.Rotation().Z, held);
    // It keeps up with the clock; it is never faster than the loops, and steps every frame where they do.
    Seconds(1);
    const float turned = std::fmod(-slow.Rotation().Z + 720, 360.f);
    const float expected = std::fmod(360 * (animations.LoopBeat(15) / 15.0), 360.0);
    EXPECT_NEAR(turned, expected, 24);
    EXPECT_EQ(animations.LoopSteps(60), 30);
    animations.SetLoopSteps(0);
    EXPECT_EQ(animations.LoopSteps(15), 0);
}

TEST_F(AnimationPlayerTest, LoopsStepTogetherOnTheBeatThatTheyForetellAndWhatEndsMovesEveryFrame) {
    Animations& animations = Get<Animations>();
    animations.SetLoopSteps(30);
    auto& early = Build(R"(<Image with="AnimationPlayer" play="Spin"/>)");
    Frames();
    // Begun a frame later, its own time is out of step with the first's.
    auto& late = Build(R"(<Image with="AnimationPlayer" play="Spin"/>)");
    Frames();
    for (int frame = 0; frame < 8; ++frame) {
        const double due = animations.NextChangeIn();
        ASSERT_GT(due, 0) << frame;
        ASSERT_LE(due, 1 / 30.0 + 1e-6) << frame;
        const float before[] = {early.Rotation().Z, late.Rotation().Z};
        Frames();
        const bool dueNow = due <= 1 / 60.0 + 1e-6;
        EXPECT_EQ(early.Rotation().Z != before[0], dueNow) << frame;
        EXPECT_EQ(late.Rotation().Z != before[1], dueNow) << frame;
    }
    // What ends moves in every frame, whatever loops beside it; once nothing moves, nothing is due.
    Player.Play("Flip");
    Frames();
    EXPECT_EQ(animations.NextChangeIn(), 0);
    early.SetActive(false);
    late.SetActive(false);
    Seconds(1.5f);
    EXPECT_LT(animations.NextChangeIn(), 0);
    // Without a beat, loops step every frame.
    animations.SetLoopSteps(0);
    late.SetActive(true);
    Frames();
    EXPECT_EQ(animations.NextChangeIn(), 0);
}

TEST_F(AnimationPlayerTest, AClipAsReadKeepsNoRoomBeyondItsTracksKeysAndEvents) {
    const ClipPtr flip = Player.FindEndingWith("Flip");
    ASSERT_TRUE(flip);
    EXPECT_EQ(flip->Tracks.capacity(), flip->Tracks.size());
    EXPECT_EQ(flip->Cues.capacity(), flip->Cues.size());
    for (const AnimationClip::Track& track : flip->Tracks) {
        EXPECT_EQ(track.Curve.Keys().capacity(), track.Curve.Keys().size());
        EXPECT_EQ(track.SpriteNames.capacity(), track.SpriteNames.size());
    }
}

TEST_F(AnimationPlayerTest, ARestingPlayerHoldsItsPoseAndGoesOnWhereItStoodOnceWoken) {
    Player.Play("Flip");
    Seconds(0.25f);
    Player.Object().SetResting(true);
    Seconds(1);
    EXPECT_NEAR(Find<Image>("Face").GetColor().G, 0.75, 0.01);
    EXPECT_EQ(Heard, std::vector<std::string>{"First"});

    Player.Object().SetResting(false);
    Seconds(0.5f);
    EXPECT_NEAR(Find<Image>("Face").GetColor().G, 0.25, 0.01);
    Seconds(0.5f);
    EXPECT_EQ(Heard, (std::vector<std::string>{"First", "Last", "Flip finished"}));
}

TEST_F(AnimationPlayerTest, WhatBeginsRestingWhileTheOthersStepHoldsStillFromThatVeryStep) {
    auto& slide = Build(R"(<Object><Add type="AnimationPlayer"><Clip name="Slide" length="1">
        <Track property="x" keys="0:0, 1:60"/></Clip></Add></Object>)")
                      .RequireComponent<AnimationPlayer>();
    Player.Play("Beat");
    slide.Play("Slide");
    Frames(1);
    const float stood = slide.Object().AnimatedOffset().X;
    // The player steps first, and its first event lays the other to rest before the other's turn.
    Player.OnEvent("First", this, [&] { slide.Object().SetResting(true); });
    Player.Play("Flip");
    Frames(3);
    EXPECT_EQ(slide.Object().AnimatedOffset().X, stood);

    slide.Object().SetResting(false);
    Frames(1);
    EXPECT_GT(slide.Object().AnimatedOffset().X, stood);
}
