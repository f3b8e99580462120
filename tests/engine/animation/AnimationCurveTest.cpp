/*
 * Checks how curves are parsed from text and evaluated, and that easings run smoothly.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

TEST(AnimationCurve, EasesIntoEachKeyAndIsFlatOutsideThem) {
    // An easing shapes the stretch that ends at its key: halfway from 3 to 4, InQuad gives 6 + 4 *
    // 0.25 = 7. Step holds 10 until time 5 is reached.
    const auto curve = AnimationCurve::Parse("1:2, 3:6, 4:10 InQuad,\n 5:0 Step");
    for (const auto [time, value] :
         {std::pair{0.f, 2.f}, {2.f, 4.f}, {3.5f, 7.f}, {4.9f, 10.f}, {5.f, 0.f}, {9.f, 0.f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(curve.EndTime(), 5);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST(AnimationCurve, RejectsMalformedKeys) {
    for (const char* text : {"1", "0:", "0:x", "0:1 Wobbly", "1:0, 0:1", "0:1,", "0:nan"})
        EXPECT_FALSE(AnimationCurve::TryParse(text)) << text;
}

TEST(Ease, RunsFromZeroToOneWithoutAJump) {
    // Step is skipped because it jumps by design.
    for (const Ease ease : EnumValues<Ease>())
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(ApplyEase(ease, i / 1000.f), ApplyEase(ease, (i + 1) / 1000.f), 0.02) << ToString(ease) << i;
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f), 1.05);
}
