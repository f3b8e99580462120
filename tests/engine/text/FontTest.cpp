#include "engine/text/Font.h"
#include "engine/base/Format.h"
#include "engine/render/SdlSurface.h"
#include "engine/system/Resources.h"
#include "engine/text/KerningTable.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <freetype/freetype.h>
#include <ft2build.h>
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

// The game draws and measures glyphs with FreeType alone, as the kerning library would: the same pixels, placed the
// same, and the same advances, for every glyph of the ranges that the game's texts are written in.
TEST(Font, GlyphsAreThoseThatTheKerningLibraryDraws) {
    Font font(MainFontPath());
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* library = TTF_OpenFont(MainFontPath().c_str(), KerningTable::MeasuringSize);
    ASSERT_NE(library, nullptr);
    TTF_SetFontHinting(library, TTF_HINTING_NONE);
    std::vector<char32_t> codes;
    for (char32_t code = 0; code <= 0xFFFF; ++code)
        if (KerningTable::Covers(code) && TTF_GlyphIsProvided32(library, code) && code != Font::Missing)
            codes.push_back(code);
    ASSERT_GT(codes.size(), 400u);

    int top = 0;
    TTF_GlyphMetrics32(library, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    EXPECT_EQ(font.CapHeight(), top / static_cast<float>(KerningTable::MeasuringSize));
    int differing = 0;
    for (const char32_t code : codes) {
        int advance = 0;
        TTF_GlyphMetrics32(library, code, nullptr, nullptr, nullptr, nullptr, &advance);
        EXPECT_EQ(font.Has(code), true);
        if (font.Advance(code) != advance / static_cast<float>(KerningTable::MeasuringSize) && ++differing < 10)
            ADD_FAILURE() << "advance of " << static_cast<int>(code) << ": " << font.Advance(code) * 1000 << " "
                          << advance;
    }
    EXPECT_FALSE(font.Has(0x4E00));

    for (const float size : {12.5f, 40.0f, 96.25f, 400.0f, 7.25f, 23.75f, 61.5f, 150.25f}) {
        TTF_SetFontSizeDPI(library, static_cast<int>(std::lround(size * 4)), 18, 18);
        for (const char32_t code : codes) {
            Font::Picture drawn;
            if (auto line = SdlSurface::Take(TTF_RenderGlyph32_Blended(library, code, {255, 255, 255, 255}))) {
                int left = 0, glyphTop = 0;
                TTF_GlyphMetrics32(library, code, &left, nullptr, nullptr, &glyphTop, nullptr);
                const PixelRect ink = line->InkBounds();
                drawn = {line->Cropped(ink), ink.X + std::min(left, 0),
                         ink.Y - std::max(TTF_FontAscent(library), glyphTop)};
            }
            const Font::Picture picture = font.Rasterise(code, size);
            if (!SamePicture(picture, drawn) && ++differing < 400)
                ADD_FAILURE() << "glyph " << static_cast<int>(code) << " at " << size << ": " << picture.X << ","
                              << picture.Y << " " << picture.Pixels.Width() << "x" << picture.Pixels.Height()
                              << " against " << drawn.X << "," << drawn.Y << " " << drawn.Pixels.Width() << "x"
                              << drawn.Pixels.Height();
        }
    }
    EXPECT_EQ(differing, 0);
    TTF_CloseFont(library);
    TTF_Quit();
}

// The kernings that the build measured ahead are those that the library measures: every pair of a character of
// running English text and any character of the table, either way round.
TEST(Font, KerningsMeasuredAheadAreThoseOfTheLibrary) {
    Font font(MainFontPath());
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* library = TTF_OpenFont(MainFontPath().c_str(), KerningTable::MeasuringSize);
    ASSERT_NE(library, nullptr);
    TTF_SetFontHinting(library, TTF_HINTING_NONE);
    KerningTable table = KerningTable::Open(Resources().PathOf("fonts/Baloo2_800ExtraBold.kerning"));
    ASSERT_TRUE(table.Find('A', 'V').value_or(0) < 0) << "the table is there, and kerns";
    std::vector<char32_t> held;
    for (char32_t code = 0; code <= 0xFFFF; ++code)
        if (table.Find(code, code))
            held.push_back(code);
    EXPECT_GT(held.size(), 400u);
    int kerned = 0;
    for (char32_t text = ' '; text <= '~'; ++text)
        for (char32_t other : held)
            for (const auto [left, right] : {Pair{text, other}, Pair{other, text}}) {
                const int measured = KerningTable::Measure(library, left, right);
                kerned += measured != 0;
                ASSERT_EQ(font.Kerning(left, right), measured / static_cast<float>(KerningTable::MeasuringSize))
                    << static_cast<int>(left) << " " << static_cast<int>(right);
            }
    EXPECT_GT(kerned, 1000);

    // Pairs with a character that the table does not hold are measured by the library when first asked for.
    for (const auto [left, right] : {Pair{U'क', U'ि'}, Pair{'T', U'क'}, Pair{U'०', '.'}}) {
        EXPECT_EQ(table.Find(left, right), std::nullopt) << static_cast<int>(left);
        EXPECT_EQ(font.Kerning(left, right),
                  KerningTable::Measure(library, left, right) / static_cast<float>(KerningTable::MeasuringSize))
            << static_cast<int>(left) << " " << static_cast<int>(right);
    }
    TTF_CloseFont(library);
    TTF_Quit();
}

// The build measures the table again when a library that measures it changes: each is named with its version.
TEST(Font, TheLibrariesThatMeasureKerningsAreNamedWithTheirVersions) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Int major = 0, minor = 0, patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    const std::string libraries = KerningTable::MeasuredBy();
    EXPECT_NE(libraries.find(Format("FreeType {}.{}.{}", major, minor, patch)), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find(" 0.0.0"), std::string::npos) << libraries;
}

TEST(Font, AKerningTableHoldsItsPairsAndOnlyThem) {
    const TempFolder folder;
    // Letters past ASCII are read apart from the rest of their left character's pairs.
    const char32_t codes[] = {'A', 'V', 'o', U'é', U'Ŵ'};
    const std::string bytes = KerningTable::Write(codes, [](char32_t left, char32_t right) {
        return left == 'A' && right == 'V'    ? -120
               : left == 'A' && right == 'o'  ? 5
               : left == 'o' && right == 'o'  ? 7
               : left == 'A' && right == U'Ŵ' ? -9
               : left == U'é' && right == 'V' ? -4
                                              : 0;
    });
    std::ofstream(folder / "font.kerning", std::ios::binary) << bytes;
    KerningTable table = KerningTable::Open(folder / "font.kerning");
    EXPECT_EQ(table.Find('A', 'V'), -120);
    EXPECT_EQ(table.Find('o', 'o'), 7);
    EXPECT_EQ(table.Find('A', 'o'), 5);
    EXPECT_EQ(table.Find('A', 'A'), 0);
    EXPECT_EQ(table.Find('A', U'Ŵ'), -9);
    EXPECT_EQ(table.Find('A', U'é'), 0);
    EXPECT_EQ(table.Find(U'é', 'V'), -4);
    EXPECT_EQ(table.Find(U'é', U'Ŵ'), 0);
    EXPECT_EQ(table.Find('V', 'A'), 0);
    EXPECT_EQ(table.Find('A', 'x'), std::nullopt) << "x is not in the table";
    EXPECT_EQ(table.Find(U'\x1F600', 'A'), std::nullopt);

    // A file cut short, or of something else, or none at all, is no table: every pair is measured then.
    std::ofstream(folder / "short.kerning", std::ios::binary) << bytes.substr(0, bytes.size() - 1);
    std::ofstream(folder / "other.kerning", std::ios::binary) << "NOPE" << bytes.substr(4);
    for (const char* name : {"short.kerning", "other.kerning", "missing.kerning"})
        EXPECT_EQ(KerningTable::Open(folder / name).Find('A', 'V'), std::nullopt) << name;

    const char32_t unsorted[] = {'V', 'A'};
    EXPECT_THROW(KerningTable::Write(unsorted, [](char32_t, char32_t) { return 0; }), std::invalid_argument);
    EXPECT_THROW(KerningTable::Write(codes, [](char32_t, char32_t) { return 40000; }), std::out_of_range);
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
