#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

/// Each channel of a pixel of the half is the rounded mean of the four below it; an odd edge repeats its last
/// column or row.
Pixel MeanBelow(const Bitmap& full, int x, int y) {
    const int left = 2 * x, right = std::min(2 * x + 1, full.Width() - 1);
    const int top = 2 * y, bottom = std::min(2 * y + 1, full.Height() - 1);
    const Pixel a = full.At(left, top), b = full.At(right, top), c = full.At(left, bottom), d = full.At(right, bottom);
    const auto mean = [](int one, int two, int three, int four) {
        return static_cast<uint8_t>((one + two + three + four + 2) / 4);
    };
    return {mean(a.R, b.R, c.R, d.R), mean(a.G, b.G, c.G, d.G), mean(a.B, b.B, c.B, d.B), mean(a.A, b.A, c.A, d.A)};
}

TEST(BitmapTest, TheHalfIsTheRoundedMeanOfEachChannelAtAnySize) {
    std::mt19937 draw(7);
    std::uniform_int_distribution<int> channel(0, 255);
    struct Size {
        int Width, Height;
    };
    for (const Size size : {Size{1, 1}, Size{2, 2}, Size{3, 5}, Size{64, 33}, Size{257, 2}}) {
        Bitmap full(size.Width, size.Height);
        for (Pixel& pixel : full.Pixels()) {
            // Extremes as well as anything between, so that a channel's sum reaches its largest.
            const auto pick = [&] {
                const int roll = channel(draw);
                return static_cast<uint8_t>(roll < 40 ? 255 : roll < 80 ? 0 : channel(draw));
            };
            pixel = {pick(), pick(), pick(), pick()};
        }
        const Bitmap half = full.Halved();
        ASSERT_EQ(half.Width(), (size.Width + 1) / 2);
        ASSERT_EQ(half.Height(), (size.Height + 1) / 2);
        for (int y = 0; y < half.Height(); ++y)
            for (int x = 0; x < half.Width(); ++x)
                ASSERT_EQ(half.At(x, y), MeanBelow(full, x, y))
                    << size.Width << "x" << size.Height << " at " << x << "," << y;
    }
}

TEST(BitmapTest, FourWhitePixelsStayWhiteAndTheRoundingGoesUpFromAHalf) {
    Bitmap full(2, 2, {255, 255, 255, 255});
    EXPECT_EQ(full.Halved().At(0, 0), (Pixel{255, 255, 255, 255}));
    full.At(0, 0) = {0, 1, 2, 3};
    full.At(1, 0) = {0, 1, 0, 3};
    full.At(0, 1) = {0, 0, 0, 3};
    full.At(1, 1) = {2, 0, 0, 255};
    // (2 + 2) / 4, (2 + 2) / 4, (2 + 2) / 4 and (264 + 2) / 4.
    EXPECT_EQ(full.Halved().At(0, 0), (Pixel{1, 1, 1, 66}));
}

TEST(BitmapTest, ABitmapMadeWithoutAColourIsClearEvenWhereAPictureLayBefore) {
    // The same block of the heap again, written all over first.
    for (int round = 0; round < 3; ++round) {
        {
            Bitmap written = Bitmap::Unfilled(300, 200);
            for (Pixel& pixel : written.Pixels())
                pixel = {9, 8, 7, 6};
        }
        const Bitmap clear(300, 200);
        ASSERT_TRUE(std::ranges::all_of(clear.Pixels(), [](const Pixel& pixel) { return pixel == Pixel{}; }));
        const Bitmap filled(300, 200, {1, 2, 3, 4});
        ASSERT_TRUE(
            std::ranges::all_of(filled.Pixels(), [](const Pixel& pixel) { return pixel == Pixel{1, 2, 3, 4}; }));
    }
}

} // namespace
