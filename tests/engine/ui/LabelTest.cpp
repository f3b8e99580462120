/*
 * Checks how a label wraps, shrinks, draws and translates its text, and how tags in rich text are
 * read. Labels are built from markup on a software screen with half the canvas's pixels, so 60
 * units of markup cover 30 pixels. Some checks ask the label for its lines, size and carets;
 * others take a screenshot and measure where an exact colour lies. The repeat test drives its
 * painters itself, comparing what one kept with what another paints anew.
 */
#include "engine/ui/Label.h"
#include "engine/base/Utf8.h"
#include "engine/render/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/ITextSource.h"
#include "tests/engine/ui/PlaceAsTheStage.h"
#include "tests/engine/ui/StageFixture.h"

#include <functional>
#include <optional>

class LabelTest : public StageFixture {
protected:
    // Adds a label without replacing those made earlier in the same test: they stay on the stage,
    // where a later Find can see them too. An empty text is not set, so a text or literal
    // attribute in the markup stands.
    Label& Make(std::string_view attributes, std::string_view text = "") {
        Label& label = Show(Format(R"(<Label font-size="60" {}/>)", attributes)).RequireComponent<Label>();
        if (!text.empty())
            label.SetText(text);
        return label;
    }

    /// The bounds of the pixels of exactly this colour.
    PixelRect Find(Pixel colour) {
        Bitmap shot = TheStage.Screenshot();
        // Turns the shot into its own mask, which InkBounds then measures. Only an exact match
        // counts, so blended edge pixels fall outside and callers allow a few pixels of tolerance.
        // Without a match the width is 0, which tests use to show that a colour is absent.
        for (Pixel& pixel : shot.Pixels())
            pixel.A = pixel == colour ? 255 : 0;
        return shot.InkBounds();
    }
};

TEST_F(LabelTest, WrapsThenShrinksThenOverflows) {
    // Wrapping comes before shrinking: "Pick a sofa" takes two lines in 220 by 150, but shrinks
    // once wrap is off. A long word shrinks in 300 by 150, yet breaks into 4 lines in 150 by 0,
    // where the height sets no limit. With min-size at the full 60 nothing can shrink, so two
    // lines in a height of 70 overflow.
    const struct {
        const char* Attributes;
        const char* Text;
        int Lines;
        bool Shrinks, Overflows;
    } cases[] = {
        {R"(size="600 70")", "Pick a sofa", 1, false, false},
        {R"(size="220 150")", "Pick a sofa", 2, false, false},
        {R"(size="220 150" wrap="false")", "Pick a sofa", 1, true, false},
        {R"(size="300 150")", "Congratulations", 1, true, false},
        {R"(size="150 0")", "Congratulations", 4, false, false},
        {R"(size="80 70" wrap="false")", "Pick a sofa", 1, true, true},
        {R"(size="80 70" wrap="false" ellipsis="true")", "Pick a sofa", 1, true, false},
        {R"(size="220 70" min-size="60")", "Pick a sofa", 2, false, true},
        // A line may end after a hyphen between words, not inside a code.
        {R"(size="200 150")", "Well-made", 2, false, false},
        {R"(size="260 150")", "AB-123-45678", 1, true, false},
        {"", "a<br>b\n\nc", 4, false, false},
        {R"(tags="false")", "a<br>b", 1, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Attributes);
        Label& label = Make(expected.Attributes, expected.Text);
        EXPECT_EQ(label.LineCount(), expected.Lines);
        EXPECT_EQ(label.ShownFontSize() < 60, expected.Shrinks);
        EXPECT_EQ(label.IsOverflowing(), expected.Overflows);
    }
}

TEST_F(LabelTest, FitsItsPreferredSizeAndRecoversFromAnEllipsis) {
    Label& label = Make(R"(size="90 70" ellipsis="true" min-size="60")", "Hang the lights");
    // The box is 90 units wide, or 45 pixels. As min-size rules out shrinking, the text must be
    // cut to stay inside.
    EXPECT_LE(Find(White).Width, 45);
    const float width = label.PreferredWidth();
    label.Object().SetSize({width, label.PreferredHeight(width)});
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_NEAR(Find(White).Width, width / 2, 6);
    // Ten units short of its one-line width the text needs a second line. The object was given the
    // height of one line above, hence the factor of 2.
    EXPECT_FLOAT_EQ(label.PreferredHeight(width - 10), 2 * label.Object().Size().Y);
}

TEST_F(LabelTest, CentresCapitalsInsideAnEvenOutline) {
    Make(R"(outline="#0000ff" outline-width="0.1")", "H<#FF0000>H</color>H");
    // White covers both outer letters, so the centre of its bounds is that of the whole word,
    // which the red letter must share.
    const PixelRect letters = Find(White), outline = Find(Blue), middle = Find(Red);
    EXPECT_NEAR(letters.X + letters.Width / 2.0, 270, 1);
    EXPECT_NEAR(letters.Y + letters.Height / 2.0, 480, 1);
    EXPECT_NEAR(middle.X + middle.Width / 2.0, 270, 1);
    // An outline of 0.1 at font size 60 is 6 units, or 3 pixels on each side, so the height below
    // grows by 6.
    EXPECT_NEAR(letters.X - outline.X, 3, 1);
    EXPECT_NEAR(outline.Height - letters.Height, 6, 1);
}

TEST_F(LabelTest, FindsLinksAndCarets) {
    Label& label = Make(R"(size="600 0" align="left")", "Réad<br>the <link=\"terms\">terms</link> now");
    const auto at = [&](size_t offset) { return label.Object().ToWorld(label.CaretRect(offset).Center()); };
    // The bracket in the search skips the same word inside the link attribute and lands in the
    // shown text.
    const size_t inLink = label.Text().find("rms<");
    EXPECT_EQ(label.LinkAt(at(inLink)), "terms");
    EXPECT_EQ(label.LinkAt(at(inLink) + Vec2{0, 70}), std::nullopt);
    EXPECT_EQ(label.LinkAt(at(inLink) - Vec2{0, 70}), std::nullopt);
    EXPECT_EQ(label.LinkAt(at(label.Text().find("ow"))), std::nullopt);
    // Offsets count bytes of the source, not letters: é takes two, so 3 lies before the "a" and 5
    // at the end of the first line, where the tag begins.
    for (const size_t offset : {size_t{0}, size_t{3}, size_t{5}, inLink, label.Text().size()})
        EXPECT_EQ(label.CaretAt(at(offset)), offset);
}

// Only a text with colours, links or pictures keeps its characters; a plain one takes itself apart again for its
// carets, whatever another label shaped in between.
TEST_F(LabelTest, KeepsItsStylesAcrossPlainTexts) {
    Label& label = Make(R"(size="600 0" align="left")", "<#FF0000>H</color>H");
    EXPECT_GT(Find(Red).Width, 0);
    label.SetText("Réad now");
    EXPECT_EQ(Find(Red).Width, 0);
    const auto at = [&](size_t offset) { return label.Object().ToWorld(label.CaretRect(offset).Center()); };
    const Vec2 beforeD = at(4);
    // Find below paints this second label, so that its shaping falls between the two readings of
    // the first label's caret.
    Make(R"(pos="0 300")", "<#00FF00>Other</color> words");
    EXPECT_GT(Find(Green).Width, 0);
    EXPECT_EQ(at(4), beforeD);
    for (const size_t offset : {size_t{0}, size_t{3}, size_t{4}, label.Text().size()})
        EXPECT_EQ(label.CaretAt(at(offset)), offset);
    EXPECT_EQ(label.LinkAt(at(1)), std::nullopt);
    label.SetText("<link=\"go\">Go</link> on");
    // Offset 1 now lies inside the opening tag, which is not shown; its caret must still land on
    // the link.
    EXPECT_EQ(label.LinkAt(at(1)), "go");
    label.SetText("<#FF0000>H</color>H");
    EXPECT_GT(Find(Red).Width, 0);
}

TEST_F(LabelTest, TranslatesKeysButNotLiterals) {
    struct Texts : ITextSource {
        std::string Greeting = "Hello";
        std::optional<std::string> FindText(std::string_view key) const override {
            return key == "Greeting" ? std::optional(Greeting) : std::nullopt;
        }
    };
    const auto texts = std::make_shared<Texts>();
    Services.BindInstance<ITextSource>(texts);
    Label& label = Make(R"(text="Greeting")");
    EXPECT_EQ(label.Text(), "Hello");
    texts->Greeting = "Salut";
    label.Retranslate();
    EXPECT_EQ(label.Text(), "Salut");
    EXPECT_EQ(Make(R"(literal="Greeting")").Text(), "Greeting");

    // A key set by code is kept as the shared copy of its text; a text given as it is, or an empty key, drops it.
    static_assert(sizeof(Label) <= 408);
    const std::string key = "Greeting";
    // The temporary string is gone after this statement, so the later Retranslate works only if
    // the label holds the key itself.
    label.SetKey(std::string(key));
    EXPECT_EQ(label.Text(), "Salut");
    texts->Greeting = "Hola";
    label.Retranslate();
    EXPECT_EQ(label.Text(), "Hola");
    EXPECT_FALSE(label.ShowsKey());
    label.SetKey("Unknown");
    EXPECT_EQ(label.Text(), "Unknown");
    EXPECT_TRUE(label.ShowsKey());
    label.SetText("Plain");
    texts->Greeting = "Ciao";
    // Were the last key still held, this would replace "Plain" with "Unknown".
    label.Retranslate();
    EXPECT_EQ(label.Text(), "Plain");
    label.SetKey("");
    label.Retranslate();
    EXPECT_EQ(label.Text(), "");
    // In markup an unknown key throws, unlike in SetKey, which shows the key instead.
    EXPECT_THAT([&] { Make(R"(text="Farewell")"); },
                testing::ThrowsMessage<std::exception>(testing::ContainsRegex("test.xml:1.*Farewell")));
}

// Laying a text's glyphs out is most of what a screen's frame costs to paint: one that looks as it did repeats its
// shapes, flat or at a slant, and whatever decides them shows at once, as a fresh painter paints it.
TEST_F(LabelTest, PaintedAgainAsItWasALabelRepeatsItsShapesAndAnyChangeShowsAtOnce) {
    Label& label = Make(R"(size="500 200" outline="#0000ff" shadow="#00000080")", "Roll <#FF0000>6</color> 😀 again");
    // As the stage places the canvas on the screen.
    Affine place{{0.5f, 0}, {0, -0.5f}, {0, 960}};
    float opacity = 1;
    std::optional<Projective> slant;
    // Captures by reference, so a change to the label, place, slant or opacity reaches the next
    // paint.
    const auto paint = [&](Painter& painter) {
        painter.Clear();
        PlaceAsTheStage(painter, place * label.Object().LocalToWorld(), slant, 0.5f, opacity);
        label.Paint(painter);
    };
    GlyphAtlas& atlas = Typefaces.Atlas();
    double now = 0;
    Painter kept;
    paint(kept);
    // The changes add up, each starting from what the ones before it left, so their order matters.
    // A name that starts with "nothing" tells the loop below to expect a repeat.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"text", [&] { label.SetText("Roll <#FF0000>5</color> 😀 again"); }},
        {"colour of a tag", [&] { label.SetText("Roll <#00FF00>5</color> 😀 again"); }},
        {"colour", [&] { label.SetColor(Color::Hex(0xffe600)); }},
        {"alpha", [&] { label.SetAlpha(0.5f); }},
        {"outline", [&] { label.SetOutlineColor(Color::Hex(0x2e1a66)); }},
        {"outline width", [&] { label.SetOutlineWidth(0.15f); }},
        {"shadow", [&] { label.SetShadowColor(Color::Hex(0xff00ff)); }},
        {"font size", [&] { label.SetFontSize(50); }},
        {"size, which shrinks it", [&] { label.Object().SetSize({200, 60}); }},
        {"alignment", [&] { label.SetAlign(TextAlign::Left); }},
        {"vertical alignment", [&] { label.SetVerticalAlign(VerticalTextAlign::Top); }},
        {"tags shown as written", [&] { label.SetTagsEnabled(false); }},
        {"place of the object", [&] { label.Object().SetLocalPosition({-40.3f, 30, 0}); }},
        {"placement", [&] { place.Origin = {10.5f, 940}; }},
        {"opacity", [&] { opacity = 0.5f; }},
        {"a look of the atlas", [&] { atlas.Trim(now += GlyphAtlas::LookEvery); }},
        {"glyphs let go",
         [&] {
             // A second page, then a look that finds none of it asked for.
             atlas.Get(Typefaces.Main(), U'W', GlyphAtlas::MaxPixelsPerEm, 0);
             atlas.Trim(now += GlyphAtlas::LookEvery);
             atlas.Trim(now += GlyphAtlas::LookEvery);
             EXPECT_EQ(atlas.Bytes(), 0u);
         }},
        {"slant", [&] { slant = Projective{.M = {{{1, 0, 0}, {0, 1, 0}, {0.0005f, 0.0004f, 1}}}}; }},
        {"nothing at a slant", [] {}},
        {"flat", [&] { slant.reset(); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        const bool unchanged = std::string_view(change).starts_with("nothing");
        paint(kept);
        // There is one label, so 1 means that its shapes were reused and 0 that they were laid out
        // again.
        EXPECT_EQ(kept.Repeats(), unchanged ? 1u : 0u) << change;
        // Twice, the second time from what was kept.
        paint(kept);
        EXPECT_EQ(kept.Repeats(), 1u) << change;
        Painter fresh;
        paint(fresh);
        ExpectSameShapes(kept, fresh, change);
    }
}

TEST(RichTextTest, ReadsTagsAndShowsAnythingElse) {
    const auto describe = [](std::string_view source) {
        const auto findSprite = [](std::string_view name) {
            return name == "Coin" ? Sprite::Whole(Texture::Blank(1, 1)) : nullptr;
        };
        // Writes "@" for a picture, else the character, then its colour's green channel in hex and
        // any scale other than 1.
        std::string description;
        for (const auto& character : RichText::Parse(source, 40, findSprite).Characters) {
            description += character.Picture ? '@' : static_cast<char>(character.Code);
            description += character.Colour ? Format("({:02x})", character.Colour->G) : "";
            description += character.Scale != 1 ? Format("[{}]", character.Scale) : "";
        }
        return description;
    };
    // A closing tag returns to the colour around it: "c" is e6 again after "b" was 11. The surplus
    // one after "d" vanishes.
    EXPECT_EQ(describe("<#FFE600>a<color=#00110080>b</color>c</color>d</color>e"), "a(e6)b(11)c(e6)de");
    // Sizes are relative to the 40 given to Parse, not to the enclosing tag: 20 is 0.5, 150% is
    // 1.5 even inside it, and +10 is 50 / 40 = 1.25.
    EXPECT_EQ(describe("<size=20>a<size=150%>b</size></size><size=+10>c"), "a[0.5]b[1.5]c[1.25]");
    EXPECT_EQ(describe(R"(<sprite name="Coin"><sprite name=Coin><sprite name="Gone"><b>a</b>)"), "@@a");
    for (const char* text : {"1 < 2 > 0", "<3", "<>", "<#FFE>", "<size=big>", "<size=>", "<size=0>", "</what>"})
        EXPECT_EQ(describe(text), text);
}

TEST_F(LabelTest, DrawsAccentedLettersWithTheirMarks) {
    // The country names of a team's region hold these.
    for (std::string_view text : {"Åland Islands", "Côte d'Ivoire", "Curaçao", "Réunion", "Saint Barthélemy"})
        while (!text.empty()) {
            const char32_t code = Utf8::Take(text);
            EXPECT_TRUE(Typefaces.Main().Has(code)) << static_cast<uint32_t>(code);
        }
    Label& plain = Make(R"(font-size="200")", "A");
    const PixelRect bare = Find(White);
    plain.SetText("Å");
    const PixelRect ringed = Find(White);
    EXPECT_LT(ringed.Y, bare.Y - 10) << "the ring stands above the capital";
    // Rows count downwards, so the ring lowers Y, while the unchanged bottom edge shows that the
    // capital itself did not move.
    EXPECT_EQ(ringed.Y + ringed.Height, bare.Y + bare.Height);
}

// A player's emoji is drawn in its colours between the letters, over the label's outline, in the room that a letter of
// its width takes: a centred label stays centred, and a box that fits the text fits it with its emoji.
TEST_F(LabelTest, DrawsEmojiAsPicturesBetweenTheLetters) {
    Label& label = Make(R"(outline="#0000ff" tags="false")", "H😀H");
    const float width = label.PreferredWidth();
    EXPECT_NEAR(width, 60 * (2 * Typefaces.Main().Advance('H') + TextLayout::SpriteHeight), 0.01);
    const PixelRect letters = Find(White);
    EXPECT_NEAR(letters.X + letters.Width / 2.0, 270, 1);
    // The smiling face is yellow, and the outline goes round the letters and not the picture.
    const Bitmap shot = TheStage.Screenshot();
    int yellow = 0, blue = 0;
    // Takes 15 by 15 samples. A step of 2 units is one pixel, so they cover a square of 15 pixels
    // around the centre.
    for (float x = -14; x <= 14; x += 2)
        for (float y = -14; y <= 14; y += 2) {
            const Pixel pixel = PixelAt(shot, {x, y});
            yellow += pixel.R > 200 && pixel.G > 150 && pixel.B < 100;
            blue += pixel == Blue;
        }
    EXPECT_GT(yellow, 30);
    EXPECT_EQ(blue, 0);

    label.Object().SetSize({std::ceil(width), 70});
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.IsOverflowing());
    // A height of 70 has no room for a second line at full size, which leaves shrinking.
    label.Object().SetSize({width - 40, 70});
    EXPECT_LT(label.ShownFontSize(), 60) << "too narrow a box shrinks the text as it would for a letter";
}
