#include "engine/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

// The window's renderer answers its window's size as the screen, and is never resized: once a frame has filled that
// size, the screen holds the last frame, so that a frame may be drawn over what changed alone.
TEST(SoftwareRendererTest, AScreenSizedByItsWindowHoldsTheLastFrameOnceAFrameFilledIt) {
    struct Windowed final : SoftwareRenderer {
        Windowed() : SoftwareRenderer(0, 0) {}
        PixelRect Screen() const override { return {0, 0, Width, 960}; }
        int Width = 540;
    } windowed;
    EXPECT_FALSE(windowed.KeepsLastFrame());
    windowed.Begin(nullptr, {});
    EXPECT_TRUE(windowed.KeepsLastFrame());
    windowed.Width = 541;
    EXPECT_FALSE(windowed.KeepsLastFrame());
}
