#include "engine/text/Emoji.h"
#include "engine/system/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace {

class EmojiTest : public testing::Test {
protected:
    /// The text as the label lays it out, in ems, on one line.
    const TextLayout& Lay(std::string_view text, float width = TextLayout::Unlimited) {
        Content = RichText::Plain(text);
        Typefaces.Emojis().Replace(Content, Typefaces.Main());
        Layout.Shape(Content, Typefaces.Main(), 1.15f);
        Layout.Break(width, true);
        return Layout;
    }

    std::string PictureAt(size_t index) const {
        const SpritePtr& picture = Content.Characters.at(index).Picture;
        return picture ? picture->Name : "";
    }

    Resources Data;
    Fonts Typefaces{Data};
    RichText Content;
    TextLayout Layout;
};

TEST_F(EmojiTest, TakesTheWholeSequenceOfACharacter) {
    const struct {
        std::u32string_view Codes;
        size_t Length;
    } cases[] = {
        {U"a", 1},
        {U"\U0001F44D\U0001F3FDx", 2},                                      // a thumb in a skin tone
        {U"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", 7}, // a family
        {U"1\uFE0F\u20E3", 3},                                              // a keycap
        {U"\u2764\uFE0F\u200D\U0001F525", 4},                               // a heart on fire
        {U"\U0001F1EB\U0001F1F7\U0001F1EB\U0001F1F7", 2},                   // a flag, and the next
        {U"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", 7},
        {U"\u200D\u200D", 1},
        {U"x\u200D", 1},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(Emoji::SequenceLength(expected.Codes), expected.Length) << expected.Length;
}

// Each emoji is one glyph that shows its picture, as wide as a line is tall, whatever codes make it up; the letters
// around it keep the font.
TEST_F(EmojiTest, AnEmojiIsOneGlyphThatAdvancesLikeALetter) {
    EXPECT_EQ(Typefaces.Emojis().OpenAtlases(), 0u) << "nothing is read before an emoji shows";
    Lay("Hé! Great");
    EXPECT_EQ(Typefaces.Emojis().OpenAtlases(), 0u) << "letters that the font has need no pictures";

    const struct {
        const char* Text;
        const char* Picture;
    } cases[] = {
        {"😀", "1f600"},
        {"👍🏽", "1f44d-1f3fd"},
        {"👨‍👩‍👧‍👦", "1f468-200d-1f469-200d-1f467-200d-1f466"},
        {"❤️", "2764-fe0f"},
        {"❤", "2764-fe0f"},
        {"1️⃣", "0031-fe0f-20e3"},
        {"🏳️‍🌈", "1f3f3-fe0f-200d-1f308"},
        {"🇫🇷", "1f1eb-1f1f7"},
        {"🏴󠁧󠁢󠁳󠁣󠁴󠁿", "1f3f4-e0067_e0062_e0073_e0063_e0074"},
        // A skin tone that the face has no picture in leaves it as it is.
        {"😀🏽", "1f600"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Text);
        const TextLayout& layout = Lay(std::string("H") + expected.Text + "H");
        ASSERT_EQ(layout.Glyphs().size(), 3u);
        EXPECT_EQ(PictureAt(1), expected.Picture);
        const TextLayout::Glyph& emoji = layout.Glyphs()[1];
        EXPECT_EQ(emoji.Code, RichText::SpriteCode);
        EXPECT_FLOAT_EQ(emoji.Advance, TextLayout::SpriteHeight);
        EXPECT_FLOAT_EQ(layout.Glyphs()[2].X, emoji.X + emoji.Advance);
        EXPECT_FLOAT_EQ(layout.Width(), 2 * Typefaces.Main().Advance('H') + TextLayout::SpriteHeight);
        EXPECT_EQ(Content.Characters[2].Offset, 1 + std::string_view(expected.Text).size());
    }
    EXPECT_GT(Typefaces.Emojis().OpenAtlases(), 0u);
}

TEST_F(EmojiTest, ShowsTheDrawnPartsOfASequenceAndABoxForWhatHasNoPicture) {
    // Joined faces that have no picture together show each, and the joiner nothing.
    const TextLayout& joined = Lay("😀‍🍕");
    ASSERT_EQ(joined.Glyphs().size(), 2u);
    EXPECT_EQ(PictureAt(0), "1f600");
    EXPECT_EQ(PictureAt(1), "1f355");

    // A letter that the font lacks, or a lone half of a flag, is an empty box a letter wide.
    for (const char* text : {"Ж", "\U0001F1EB", "\U0001FFFD"}) {
        SCOPED_TRACE(text);
        const TextLayout& layout = Lay(text);
        ASSERT_EQ(layout.Glyphs().size(), 1u);
        EXPECT_EQ(layout.Glyphs()[0].Code, Font::Missing);
        EXPECT_GT(layout.Glyphs()[0].Advance, 0.3f);
        EXPECT_FALSE(Typefaces.Main().Rasterise(Font::Missing, 40).Pixels.IsEmpty());
    }
    EXPECT_EQ(Lay("a\uFE0Fb").Glyphs()[1].Code, 0u) << "a stray selector shows nothing";
}

TEST_F(EmojiTest, EmojiWrapLikeLettersAndStayWhole) {
    const TextLayout& layout = Lay("👍🏽👍🏽 👨‍👩‍👧‍👦👨‍👩‍👧‍👦", 2.5f);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(layout.Lines()[0].End, 3u);
    EXPECT_FLOAT_EQ(layout.Lines()[1].Width, 2 * TextLayout::SpriteHeight);
    // A word of emoji longer than the line is split between them, never inside one.
    const TextLayout& split = Lay("😀😀😀😀😀", 2.2f);
    ASSERT_EQ(split.Lines().size(), 3u);
    EXPECT_EQ(split.Lines()[0].End, 2u);
}

} // namespace
