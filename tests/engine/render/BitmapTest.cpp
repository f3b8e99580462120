#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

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

/// Whether the page at `address` is still part of the process.
bool IsMapped(const void* address) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    const int result =
        mincore(reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(address) / page * page), page, &resident);
    return result == 0 || errno != ENOMEM;
}

TEST(BitmapTest, ALargePictureHasPagesOfItsOwnThatGoBackAsItIsFreed) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    GTEST_SKIP() << "under the address sanitizer every picture comes from its heap";
#endif
    // As the game sets its heap: blocks of megabytes would come from it.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    struct Case {
        int Width, Height;
    };
    // Just the size from which pictures are mapped apart, one whose bytes end inside a page, and megabytes.
    for (const auto [width, height] : {Case{256, 256}, Case{333, 251}, Case{1024, 1024}}) {
        const void* pixels = nullptr;
        {
            Bitmap picture = Bitmap::Unfilled(width, height);
            for (Pixel& pixel : picture.Pixels())
                pixel = {9, 8, 7, 6};
            pixels = picture.Pixels().data();
            EXPECT_EQ(reinterpret_cast<uintptr_t>(pixels) % page, 0u) << width << "x" << height;
            const Bitmap copy = picture;
            EXPECT_EQ(copy.At(width - 1, height - 1), (Pixel{9, 8, 7, 6}));
        }
        EXPECT_FALSE(IsMapped(pixels)) << width << "x" << height;
    }
}

TEST(BitmapTest, TheWholePagesInsideALargeBlockGoBackAndItsEdgesStay) {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Large: from the third page on, all but the last part page read as zeros. Small: kept as it is.
    for (const size_t bytes :
         {size_t(PictureMemory::OwnPagesFrom) + 3 * page + 100, size_t(PictureMemory::OwnPagesFrom) - 1}) {
        std::vector<char> block(bytes + 2 * page, 'x');
        char* start = block.data() + page + (page - reinterpret_cast<uintptr_t>(block.data()) % page) % page + 7;
        PictureMemory::GiveBackPages(start, bytes);
        const bool large = bytes >= PictureMemory::OwnPagesFrom;
        EXPECT_EQ(start[0], 'x');
        EXPECT_EQ(start[page - 8], 'x');
        EXPECT_EQ(start[page - 7], large ? '\0' : 'x');
        EXPECT_EQ(start[bytes / 2], large ? '\0' : 'x');
        EXPECT_EQ(start[bytes - 1], 'x');
        EXPECT_EQ(start[-1], 'x');
        EXPECT_EQ(start[bytes], 'x');
    }
}

} // namespace
