/*
 * Checks how queued input is dealt out over frames, so that a quick tap is never lost, and how
 * many fingers count.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

TEST(Input, ATapWithinOneFrameBeginsInOneAndEndsInTheNext) {
    Input input;
    input.Press({10, 20});
    input.Move({12, 20});
    input.Release({15, 20});
    input.Type("a");

    input.BeginFrame();
    ASSERT_TRUE(input.FirstTouch());
    EXPECT_EQ(input.FirstTouch()->Phase, TouchPhase::Began);
    EXPECT_EQ(input.FirstTouch()->Position, Vec2(10, 20));

    input.BeginFrame();
    ASSERT_TRUE(input.FirstTouch());
    EXPECT_EQ(input.FirstTouch()->Phase, TouchPhase::Ended);
    EXPECT_EQ(input.FirstTouch()->Position, Vec2(15, 20));
    // Measured from the last position shown to the game: 15 - 10 = 5, with the queued move to 12
    // folded in.
    EXPECT_EQ(input.FirstTouch()->Delta, Vec2(5, 0));
    EXPECT_TRUE(input.KeyStrokes().empty()) << "typing waits for the tap before it";

    input.BeginFrame();
    EXPECT_FALSE(input.FirstTouch());
    EXPECT_EQ(input.KeyStrokes().size(), 1u);
}

TEST(Input, ASecondFingerCountsOnlyWithMultiTouch) {
    for (const bool multiTouch : {false, true}) {
        Input input;
        input.SetMultiTouchEnabled(multiTouch);
        input.Press({1, 1}, 0);
        input.Press({2, 2}, 1);
        input.BeginFrame();
        // The second frame gives a queued second press its turn, so both fingers have had the
        // chance to begin.
        input.BeginFrame();
        EXPECT_EQ(input.Touches().size(), multiTouch ? 2u : 1u);
    }
}
