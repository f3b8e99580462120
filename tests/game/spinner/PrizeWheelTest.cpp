/*
 * Follows a prize wheel's turn at three depths: the tween's curve alone, WheelAnimation on a small
 * scene, and WheelVisualView, which starts the animation from a state. The disc's rotation keeps
 * its whole turns while CurrentAngle gives the angle within one turn, and the checks rely on both.
 * Time moves on only through Seconds, Frames and RunUntil, so each check belongs to a moment of
 * the turn.
 */
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "game/spinner/wheels/WheelAnimation.h"
#include "game/spinner/wheels/WheelVisualView.h"
#include "tests/support/GameTest.h"

namespace {

class PrizeWheelTest : public GameTest {
protected:
    // Fx starts inactive, so a test that finds it active knows the wheel switched it on. This name
    // hides the base class's Build, which is why the calls to that one are qualified.
    WheelAnimation& Build(bool reverse) {
        return GameTest::Build(Format(R"(<Object with="WheelAnimation" reverse="{}">
                                           <Object id="Disc"/><Object id="Fx" active="false"/>
                                           <Image id="Blur" color="#ffffff"/><Image id="BlurGold" color="#ffffff"/>
                                         </Object>)",
                                      reverse))
            .RequireComponent<WheelAnimation>();
    }

    // The disc's raw rotation, not folded into one turn: 765 stays 765.
    float Angle(const WheelAnimation& wheel) { return wheel.Object().Find("Disc")->Rotation().Z; }
};

TEST_F(PrizeWheelTest, ATurnEasesThroughItsThreePhasesOntoItsAngle) {
    ReelValueTween tween;
    // The curve comes from the library's animation container, so this goes before the first
    // GetValue.
    tween.RefreshDealerData(Get<Library>().Get<ReelAnimationContainer>().get());
    tween.SetStartValue(0);
    // Two whole turns and 45 degrees: 2 * 360 + 45 = 765.
    tween.SetEndValue(765);
    EXPECT_FLOAT_EQ(tween.GetValue(0), 0);
    EXPECT_NEAR(tween.GetValue(0.1f), 76.5, 0.01) << "a tenth of the way in a tenth of the time";
    EXPECT_NEAR(tween.GetValue(0.12f), 91.8, 0.01);
    EXPECT_FLOAT_EQ(tween.GetValue(1), 765);
    float last = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        EXPECT_GE(tween.GetValue(t), last) << "it never turns back, at " << t;
        last = tween.GetValue(t);
    }

    // With the default 0.3 s of delay and 10 s of turn, it arrives when the turn's time is up, and not before.
    WheelAnimation& wheel = Build(false);
    wheel.SetAndPlay(45, 10.3f, 0.3f, 2, false);
    EXPECT_TRUE(wheel.Object().Find("Fx")->IsActiveSelf());
    // The delay comes on top of the 10.3 s of turn. After 1.33 s a tenth of the turn is done, 76.5
    // degrees; at 10.33 s it still plays, and at 10.73 s it is past its end at 10.6 s.
    Seconds(0.3f + 1.03f);
    EXPECT_NEAR(Angle(wheel), 76.5, 3);
    Seconds(9);
    EXPECT_TRUE(wheel.IsPlaying());
    Seconds(0.4f);
    EXPECT_FALSE(wheel.IsPlaying());
    EXPECT_FLOAT_EQ(Angle(wheel), 765);
    EXPECT_FLOAT_EQ(wheel.CurrentAngle(), 45);
    EXPECT_TRUE(wheel.Object().Find("Fx")->IsActiveSelf()) << "with nobody listening, the effects stay";
}

TEST_F(PrizeWheelTest, AReversedWheelTurnsTheOtherWayOntoTheSameAngle) {
    WheelAnimation& wheel = Build(true);
    int done = 0;
    // A listener changes the end of the turn: here Fx goes off, while in the test above it stayed
    // on.
    wheel.Done.Add(this, [&] { ++done; });
    wheel.SetAndPlay(45, 2, 0, 2, true);
    EXPECT_TRUE(wheel.Object().Find("BlurGold")->IsActiveSelf());
    EXPECT_FALSE(wheel.Object().Find("Blur")->IsActiveSelf());
    Seconds(0.5f);
    EXPECT_LT(Angle(wheel), 0);
    wheel.SetAndPlay(90, 2, 0, 2, false);
    Seconds(2);
    EXPECT_EQ(done, 1) << "a second start while turning is ignored";
    // Two turns backwards and then the angle: 45 - 720 = -675, which is 45 again within one turn.
    EXPECT_FLOAT_EQ(Angle(wheel), -675);
    EXPECT_FALSE(wheel.Object().Find("Fx")->IsActiveSelf());
    EXPECT_FALSE(wheel.Object().Find("BlurGold")->IsActiveSelf());

    // From 45 it goes on without a jump, and lands on 90.
    wheel.SetAndPlay(90, 2, 0, 2, false);
    // A single frame, so the wheel can have moved only a little from where it stopped.
    Frames();
    EXPECT_NEAR(wheel.CurrentAngle(), 45, 2);
    Seconds(2.1f);
    EXPECT_NEAR(wheel.CurrentAngle(), 90, 0.01);
}

TEST_F(PrizeWheelTest, TheViewTurnsOnReadyToWholeDegreesInItsLook) {
    auto& view = GameTest::Build(R"(<PrizeWheel id="Wheel"/>)").RequireComponent<WheelVisualView>();
    const auto sprite = [&](const char* part) {
        return view.Object().Find(part)->RequireComponent<Image>().GetSprite()->Name;
    };
    view.SetState({22.9f, WheelSpinState::Ready, true});
    Frames();
    auto& wheel = view.Object().RequireComponent<WheelAnimation>();
    EXPECT_TRUE(wheel.IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return !wheel.IsPlaying(); }, 12));
    EXPECT_FLOAT_EQ(wheel.CurrentAngle(), 22) << "22.9 degrees turn to 22";
    EXPECT_EQ(sprite("Container"), "gold_p1");
    EXPECT_EQ(sprite("Road"), "foreground_gold");
    // The last field picks the look: true gave the gold sprites above, false gives the plain ones.
    view.SetState({22, WheelSpinState::Idle, false});
    Frames(3);
    EXPECT_EQ(sprite("Container"), "wheel_p1");
    EXPECT_EQ(sprite("Middle"), "wheel_p2");
}

} // namespace
