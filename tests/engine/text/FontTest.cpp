#include "engine/text/Font.h"
#include "engine/system/Resources.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string MainFontPath() {
    return Resources().PathOf("fonts/Baloo2_800ExtraBold.ttf");
}

bool SamePicture(const Font::Picture& a, const Font::Picture& b) {
    return a.X == b.X && a.Y == b.Y && a.Pixels.Width() == b.Pixels.Width() && a.Pixels.Height() == b.Pixels.Height() &&
           std::ranges::equal(a.Pixels.Pixels(), b.Pixels.Pixels());
}

struct Pair {
    char32_t Left, Right;
};

// Pairs that the font kerns and some that it does not, letters of both cases, digits and punctuation.
constexpr Pair Pairs[] = {{'A', 'V'}, {'T', 'o'}, {'L', 'T'}, {'W', 'a'}, {'1', '1'},
                          {'f', '.'}, {'r', ','}, {'H', 'H'}, {'7', '4'}, {'y', 'e'}};
constexpr float Sizes[] = {12.5f, 40, 96.25f, 400};

// Measuring and drawing take turns on one face of the file: what is measured does not depend on what was drawn before
// it, nor what is drawn on what was measured or drawn at another size.
TEST(Font, MeasuresAndPicturesDoNotDependOnWhatCameBefore) {
    Font measuredAlone(MainFontPath());
    std::vector<float> advances, kernings;
    for (const auto& [left, right] : Pairs) {
        advances.push_back(measuredAlone.Advance(left));
        kernings.push_back(measuredAlone.Kerning(left, right));
    }
    EXPECT_TRUE(std::ranges::any_of(kernings, [](float kerning) { return kerning != 0; })) << "some pairs are kerned";

    Font drawnAlone(MainFontPath());
    std::vector<Font::Picture> pictures;
    for (const auto& [left, right] : Pairs)
        for (const float size : Sizes)
            pictures.push_back(drawnAlone.Rasterise(left, size));

    Font both(MainFontPath());
    EXPECT_EQ(both.CapHeight(), measuredAlone.CapHeight());
    size_t picture = 0;
    for (size_t at = 0; at < std::size(Pairs); ++at) {
        const auto [left, right] = Pairs[at];
        for (const float size : Sizes) {
            EXPECT_TRUE(SamePicture(both.Rasterise(left, size), pictures[picture++]))
                << "glyph " << static_cast<int>(left) << " at " << size;
            // A new pair after each picture, measured at a size left behind by drawing.
            EXPECT_EQ(both.Kerning(right, left), measuredAlone.Kerning(right, left)) << static_cast<int>(right);
        }
        EXPECT_EQ(both.Advance(left), advances[at]) << static_cast<int>(left);
        EXPECT_EQ(both.Kerning(left, right), kernings[at]) << static_cast<int>(left);
    }
}

TEST(Font, AFileThatIsNoFontThrows) {
    const TempFolder folder;
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    for (const auto& [name, bytes] : {Case{"empty.ttf", ""}, Case{"text.ttf", std::string(5000, 'x')}}) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        EXPECT_THROW(Font(folder / name), std::runtime_error) << name;
    }
    EXPECT_THROW(Font(folder / "missing.ttf"), std::runtime_error);
}

} // namespace
