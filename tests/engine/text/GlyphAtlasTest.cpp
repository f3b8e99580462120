#include "engine/text/GlyphAtlas.h"
#include "engine/system/Resources.h"
#include "engine/text/Fonts.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

namespace {

Bitmap PixelsOf(const GlyphAtlas::Glyph& glyph) {
    return glyph.Page->Prepare({}).Cropped(glyph.Region);
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                return false;
    return true;
}

// An outlined glyph brings its plain form along; either way round, each form looks as it does on its own.
TEST(GlyphAtlas, APlainGlyphLooksTheSameWhetherItsOutlineCameFirstOrNot) {
    Resources data;
    Fonts fonts(data);
    Font& font = fonts.Main();
    for (const char32_t code : {U'A', U'g', U'7'}) {
        GlyphAtlas plainFirst, outlineFirst;
        const Bitmap plain = PixelsOf(plainFirst.Get(font, code, 48, 0));
        const Bitmap outline = PixelsOf(plainFirst.Get(font, code, 48, 6));
        EXPECT_TRUE(SamePixels(PixelsOf(outlineFirst.Get(font, code, 48, 6)), outline));
        EXPECT_TRUE(SamePixels(PixelsOf(outlineFirst.Get(font, code, 48, 0)), plain));
        EXPECT_GT(outline.Width(), plain.Width()) << "the outline grows the glyph";
    }
}

// Sizes that come and go, as while a window zooms in or a counter swells, pile up only so far: between frames the
// pages hold at most a square page's worth, and what is asked for again is there again, looking the same.
TEST(GlyphAtlas, SizesThatCameAndWentPileUpOnlySoFarBetweenFrames) {
    Resources data;
    Fonts fonts(data);
    Font& font = fonts.Main();
    GlyphAtlas atlas;
    const Bitmap first = PixelsOf(atlas.Get(font, U'8', 40, 0));
    size_t most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        for (const char32_t code : std::u32string_view(U"0123456789:xABC"))
            atlas.Get(font, code, 40 + static_cast<float>(frame), frame % 3 == 0 ? 4.f : 0.f);
        atlas.Trim(frame / 60.0);
        most = std::max(most, atlas.Bytes());
    }
    EXPECT_LE(most, size_t{GlyphAtlas::MaxRows} * GlyphAtlas::PageWidth * 4);
    EXPECT_GT(most, size_t{0});
    EXPECT_TRUE(SamePixels(PixelsOf(atlas.Get(font, U'8', 40, 0)), first));
}

// The glyphs of screens that were left are not kept once a look finds that what was asked for since the last one
// fills little of the pages; a screen that asks for most of what the pages hold keeps them.
TEST(GlyphAtlas, GlyphsNoLongerAskedForAreLetGoAtTheNextLook) {
    Resources data;
    Fonts fonts(data);
    Font& font = fonts.Main();
    const std::u32string_view screen = U"0123456789:xABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // As an outlined label asks: the outline, then the glyph plain over it.
    const auto show = [&](GlyphAtlas& atlas, float size) {
        for (const char32_t code : screen) {
            atlas.Get(font, code, size, 6);
            atlas.Get(font, code, size, 0);
        }
    };
    struct Case {
        const char* What;
        bool KeepsAskingForAll;
        bool Kept;
    };
    for (const auto& [what, keepsAskingForAll, kept] :
         {Case{"a screen that was left", false, false}, Case{"a screen still shown", true, true}}) {
        GlyphAtlas atlas;
        // Several screens' worth, at sizes of their own, fill more than one page.
        for (const float size : {20.f, 26.f, 32.f, 38.f})
            show(atlas, size);
        const size_t held = atlas.Bytes();
        ASSERT_GT(held, size_t{128} * GlyphAtlas::PageWidth * 4) << what;
        ASSERT_LE(held, size_t{GlyphAtlas::MaxRows} * GlyphAtlas::PageWidth * 4) << what;
        const Bitmap before = PixelsOf(atlas.Get(font, U'A', 40, 6));
        for (double now = 0; now < 2 * GlyphAtlas::LookEvery + 1; now += 0.5) {
            if (keepsAskingForAll)
                for (const float size : {20.f, 26.f, 32.f, 38.f})
                    show(atlas, size);
            atlas.Get(font, U'A', 40, 6);
            atlas.Trim(now);
        }
        EXPECT_EQ(atlas.Bytes() == held, kept) << what;
        EXPECT_TRUE(SamePixels(PixelsOf(atlas.Get(font, U'A', 40, 6)), before)) << what;
        EXPECT_LE(atlas.Bytes(), held) << what;
    }
}

} // namespace
