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
        atlas.Trim();
        most = std::max(most, atlas.Bytes());
    }
    EXPECT_LE(most, size_t{GlyphAtlas::MaxRows} * GlyphAtlas::PageWidth * 4);
    EXPECT_GT(most, size_t{0});
    EXPECT_TRUE(SamePixels(PixelsOf(atlas.Get(font, U'8', 40, 0)), first));
}

} // namespace
