/*
 * Checks the arithmetic behind the diagnostic meters without a running game: the averaged frame
 * rate and its colour, the memory figures, and the frames on which the crash tester fires. What
 * depends on time is stepped by hand, one call a frame.
 */
#include "tools/debug/DiagnosticMeters.h"

#include "engine/base/MemoryByKind.h"

#include <gtest/gtest.h>

namespace {

// Feeds equal frames until Step yields its first average. The limit of 1000 frames keeps a meter
// that never reports from hanging the test; -1 then matches no expected rate.
float RateAt(float framesPerSecond, float timeScale) {
    FrameRateAverage average;
    average.Reset();
    for (int frame = 0; frame < 1000; ++frame)
        if (std::optional<float> rate = average.Step(1 / framesPerSecond, timeScale))
            return *rate;
    return -1;
}

TEST(DiagnosticMeters, FrameRateIsAveragedOverHalfASecondAndColouredByItsBand) {
    struct Case {
        float Fps;
        float Scale;
        float Shown;
        Color Colour;
    };
    const Color green = Color::Hex(0x00ff00), yellow = Color::Hex(0xffff00), red = Color::Hex(0xff0000);
    for (Case c : {Case{60, 1, 60, green}, {30, 1, 30, yellow}, {15, 1, 15, red}, {60, 2, 120, green}}) {
        float rate = RateAt(c.Fps, c.Scale);
        EXPECT_NEAR(rate, c.Shown, 0.01f) << c.Fps;
        Color colour = FrameRateAverage::Colour(rate);
        // Green, yellow and red differ in these two channels alone.
        EXPECT_EQ(colour.G, c.Colour.G);
        EXPECT_EQ(colour.R, c.Colour.R);
    }
    EXPECT_EQ(FrameRateAverage::Colour(45).R, yellow.R);
    EXPECT_EQ(FrameRateAverage::Colour(45).G, yellow.G);
    EXPECT_EQ(FrameRateAverage::Colour(20).G, red.G);

    FrameRateAverage average;
    average.Reset();
    int frames = 0;
    // 1/64 is exact in binary, so 32 steps make exactly half a second. The step that reports ends
    // the loop uncounted, hence frames + 1.
    while (!average.Step(1.f / 64, 1))
        ++frames;
    EXPECT_EQ(frames + 1, 32);
    EXPECT_EQ(average.Frames, 0);
    EXPECT_EQ(average.TimeLeft, 0.5f);
}

TEST(DiagnosticMeters, MemoryIsShownInMegabytesWithTwoDecimals) {
    // A megabyte is a million bytes here; divided by 1024 twice, this would read 2.24.
    EXPECT_EQ(MemoryFigures::Megabytes(2'345'678), "2.35");
    EXPECT_EQ(MemoryFigures::Megabytes(0), "0.00");
}

TEST(DiagnosticMeters, TheTextureMeterAddsUpEveryKindOfTextureAndNothingElse) {
    // Subtracting the textures uploaded already leaves the source's share: 1000 + 24, without the
    // 500 for sounds.
    const uint64_t before = MemoryFigures::UploadedTextureBytes();
    const MemoryByKind::Source counted([](std::vector<MemoryByKind::Figure>& figures) {
        figures.push_back({"textures: pictures up to 256^2", 1'000});
        figures.push_back({"sounds: clips", 500});
        figures.push_back({"textures: glyph atlases", 24});
    });
    EXPECT_EQ(MemoryFigures{}.TextureBytes() - before, 1'024u);
}

TEST(DiagnosticMeters, TheCrashTesterRaisesOnTheFirstFrameThenEverySixtyFirst) {
    CrashReportTester tester;
    std::vector<int> raised;
    for (int frame = 1; frame <= 123; ++frame)
        if (tester.Tick())
            raised.push_back(frame);
    // Sixty quiet ticks lie between two raised ones: 1 + 61 = 62 and 62 + 61 = 123.
    EXPECT_EQ(raised, std::vector({1, 62, 123}));
}

} // namespace
