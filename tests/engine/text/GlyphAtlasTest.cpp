#include "engine/text/GlyphAtlas.h"
#include "engine/system/Resources.h"
#include "engine/text/Fonts.h"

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

} // namespace
