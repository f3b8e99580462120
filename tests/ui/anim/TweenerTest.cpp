/*
 * Checks that tweens deliver the right values, end once and leave nothing running behind them. The
 * fixture holds one number tween that writes into Values and Stops, and the tests move time on
 * with Seconds before they look at either. The scroll and transform animations are built from
 * markup instead, set off by a named event and judged by where their object lies.
 */
#include "ui/anim/Tweener.h"

#include "engine/widgets/ScrollView.h"
#include "tests/support/EngineTest.h"
#include "ui/anim/TweenScrollRectAnimation.h"
#include "ui/anim/TweenTransformAnimation.h"

class TweenerTest : public EngineTest {
protected:
    void SetUp() override {
        Count->EndValue(10).OnChange([this](float value) { Values.push_back(value); }).OnStop([this] { ++Stops; });
    }

    std::shared_ptr<Tweener> Count = Services().Create<TweenerBuilder>()->Create();
    std::vector<float> Values;
    int Stops = 0;
};

TEST_F(TweenerTest, DeliversItsEndValueOnceAndThenStops) {
    Count->Duration(2).Start();
    Seconds(1);
    EXPECT_EQ(Values.front(), 0);
    EXPECT_NEAR(Values.back(), 5, 0.001);
    Seconds(2);
    // The tween has already ended by itself, so this Stop must not be counted a second time.
    Count->Stop();
    EXPECT_EQ(std::ranges::count(Values, 10.f), 1);
    EXPECT_EQ(Stops, 1);
    EXPECT_EQ(Get<Animations>().MoverCount(), 0u);

    Values.clear();
    // Without a duration the end value arrives inside Start itself, with no 0 before it and no
    // frame in between.
    EXPECT_FALSE(Count->Duration(0).Start().InProgress());
    EXPECT_EQ(Values, std::vector{10.f});
    EXPECT_EQ(Stops, 2);
}

TEST_F(TweenerTest, MayBeDroppedByItsOwnCallback) {
    // The callback drops the fixture's pointer while the tweener is still calling it, so the
    // tweener must last until that call returns.
    Count->Duration(0.1f).OnStop([this] { Count = nullptr; }).Start();
    Seconds(1);
    EXPECT_EQ(Count, nullptr);
    EXPECT_EQ(Get<Animations>().MoverCount(), 0u);
}

TEST_F(TweenerTest, AScrollTweenArrivesAtItsRoundedEnd) {
    // From throws as long as CreateType has not chosen what is to be scrolled.
    EXPECT_THROW(ScrollRectValueTweenBuilder().From(1), std::runtime_error);
    SceneObject& list = Build(R"(<ScrollView direction="horizontal" size="500"><Object id="Content" size="3000 500"/>
                                   <Add type="TweenScrollRectAnimation" event="APPEAR"/></ScrollView>)");
    auto& animation = list.RequireComponent<TweenScrollRectAnimation>();
    animation.AddTweenData(ScrollRectValueTweenBuilder()
                               .CreateType(ScrollRectType::HorizontalNormalizedPosition)
                               .From(0.123456f)
                               .To(-600)
                               .WithDuration(0.5f));
    // The start is rounded to four decimals: 0.123456 becomes 0.1235.
    EXPECT_FLOAT_EQ(animation.Tweens.StartValue(), 0.1235f);
    animation.OnTweenDone = [this] { ++Stops; };
    animation.Execute("APPEAR");
    Seconds(0.25f);
    EXPECT_NEAR(Find("Content").AnchoredPosition().X, -270, 30);
    Seconds(1);
    EXPECT_NEAR(Find("Content").AnchoredPosition().X, -600, 1);
    EXPECT_EQ(Stops, 1);
}

TEST_F(TweenerTest, ATransformTweenPlaysOnItsEventAndStopsOnAnother) {
    SceneObject& box = Build(R"(<Object><Add type="TweenTransformAnimation" event="APPEAR" time="1">
                                  <Value of="PositionY" from="100" to="200"/></Add></Object>)");
    auto& animation = box.RequireComponent<TweenTransformAnimation>();
    animation.Execute("APPEAR");
    EXPECT_EQ(box.AnchoredPosition().Y, 100);
    Seconds(1.1f);
    EXPECT_EQ(box.AnchoredPosition().Y, 200);
    EXPECT_FALSE(animation.IsPlaying);

    animation.Play();
    // Play has put the box back to 100, and the other event stops it before a frame passes, so it
    // stays there.
    animation.Execute("DISAPPEAR");
    Seconds(1);
    EXPECT_EQ(box.AnchoredPosition().Y, 100);
}
