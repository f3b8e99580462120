/*
 * Paints images and checks what arrives on the screen or in the painter. The first tests build an
 * image from markup, take a screenshot of the stage and compare single pixels or count them. The
 * tests of kept shapes go past the stage: they paint through a Painter that lives on from frame to
 * frame, count what it repeated, and compare its shapes with those of a new Painter that has
 * nothing to repeat. The last two cover the error for a sprite that is not there and the decoding
 * of picture bytes.
 */
#include "engine/ui/Image.h"
#include "engine/render/Painter.h"
#include "tests/engine/ui/PlaceAsTheStage.h"
#include "tests/engine/ui/StageFixture.h"

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

class ImageTest : public StageFixture {
protected:
    /// A green square of 60 units in a red border of 20.
    static SpritePtr Framed() {
        // The bitmap has 50 pixels for the sprite's 100 units, so two units go to a pixel: the red
        // rim of 10 pixels is the inset of 20 units.
        Bitmap pixels(50, 50, Red);
        pixels.Paste(Bitmap(30, 30, Green), 10, 10);
        return std::make_shared<Sprite>("", Texture::From(pixels), pixels.Bounds(), Vec2{100, 100},
                                        Insets{20, 20, 20, 20});
    }
};

TEST_F(ImageTest, ModesAndFillsPutThePictureWhereItBelongs) {
    // The main screen holds some thousands: one step of the heap's room less is much.
    static_assert(sizeof(Image) <= 136);
    // Points are in units from the middle of the image, y upwards. Stretched to 400 units the
    // border grows to 80, so red ends at -120; sliced it stays 20 and ends at -180. With
    // fill="left" at a half the border is laid anew in the right half, so x = 6 is red, while a
    // stretched picture at a half is cut and ends without a border.
    const std::pair<const char*, std::vector<std::pair<Vec2, Pixel>>> cases[] = {
        {R"(mode="stretch")", {{{-130, 0}, Red}, {{-110, 0}, Green}}},
        {"", {{{-190, 0}, Red}, {{-160, 0}, Green}, {{0, 90}, Red}}},
        {R"(border-scale="3")", {{{-150, 0}, Red}, {{-120, 0}, Green}}},
        {R"(mode="fit")", {{{-110, 0}, Black}, {{-90, 0}, Red}, {{-50, 0}, Green}}},
        {R"(mode="cover")", {{{0, 90}, Green}, {{0, 110}, Black}, {{-190, 0}, Red}}},
        {R"(mode="tiled")", {{{-150, -50}, Green}, {{-90, -50}, Red}, {{150, 50}, Green}}},
        {R"(mode="stretch" amount="0.5")", {{{-6, 0}, Green}, {{6, 0}, Black}}},
        {R"(fill="left" amount="0.5")", {{{-6, 0}, Black}, {{6, 0}, Red}, {{60, 0}, Green}}},
        {R"(fill="down" amount="0.05")", {{{0, 96}, Red}, {{0, 86}, Black}}},
        {R"(fill="clockwise" amount="0.75")", {{{20, 20}, Green}, {{-190, -90}, Red}, {{-20, 20}, Black}}},
        {R"(fill="anticlockwise" amount="0.25")", {{{20, 20}, Black}, {{-190, 90}, Red}, {{-20, -20}, Black}}},
        {R"(grey="true")", {{{0, 0}, {149, 149, 149, 255}}}},
        {R"(color="#ff00ff")", {{{0, 0}, Black}, {{0, 90}, Red}}},
    };
    for (const auto& [attributes, samples] : cases) {
        SceneObject& object = Show(Format(R"(<Image size="400 200" {}/>)", attributes));
        object.RequireComponent<Image>().SetSprite(Framed());
        const Bitmap shot = TheStage.Screenshot();
        for (const auto& [point, colour] : samples)
            EXPECT_EQ(PixelAt(shot, point), colour) << attributes << " at " << point.X << " " << point.Y;
        // The case is hidden before the next one, whose black samples expect nothing behind the
        // image.
        object.SetActive(false);
    }
}

TEST_F(ImageTest, TranslucentSlicesHaveNeitherGapsNorOverlaps) {
    auto sprite = std::make_shared<Sprite>(*Framed());
    // All white, the slices differ in nothing but their place; the copied region, size and border
    // still cut the image into slices.
    sprite->Source = Texture::From(Bitmap(50, 50, White));
    Show(R"(<Image size="333.3 277" rotation="17" color="#ffffff80"/>)").RequireComponent<Image>().SetSprite(sprite);
    const Bitmap shot = TheStage.Screenshot();
    // Half white over black gives 128. Where two slices overlapped it would be about 192, which is
    // neither colour counted here, and a gap would lower the count. A pixel covers two units by
    // two, hence the division by 4: about 23081 pixels.
    const auto covered = std::ranges::count(shot.Pixels(), Pixel{128, 128, 128, 255});
    EXPECT_NEAR(covered, 333.3 * 277 / 4, 10);
    EXPECT_EQ(covered + std::ranges::count(shot.Pixels(), Black), std::ssize(shot.Pixels()));
}

TEST_F(ImageTest, ShrinksFineDetailWithoutShimmerOrDarkFringes) {
    // Every other column is green and those between stay transparent. At 74 units, or 37 pixels,
    // about seven columns fall on each pixel.
    Bitmap stripes(256, 256);
    for (int x = 0; x < 256; x += 2)
        stripes.Paste(Bitmap(1, 256, Green), x, 0);
    Show(R"(<Image anchor="fill" color="#ffffff"/>)");
    Show(R"(<Image size="74"/>)").RequireComponent<Image>().SetTexture(Texture::From(stripes));
    const Bitmap shot = TheStage.Screenshot();
    // Steps of two units visit neighbouring pixels. Half green over white is 127, 255, 127; if the
    // transparent columns' black bled into the colour, green would drop to about 191.
    for (float x = -30; x < 30; x += 2)
        EXPECT_EQ(PixelAt(shot, {x, 0}), (Pixel{127, 255, 127, 255})) << x;
}

TEST_F(ImageTest, PaintedAgainAsItWasAnImageRepeatsItsShapesAndAnyChangeShowsAtOnce) {
    // At a slant, as a board's tiles are, every image keeps its shapes; flat, as a screen's panels are, only a sliced
    // one does. Each run goes on the other way at its end.
    const Projective tilt{.M = {{{1, 0, 0}, {0, 1, 0}, {0.0005f, 0.0004f, 1}}}};
    for (const bool atSlant : {true, false}) {
        SceneObject& object = Show(R"(<Image size="400 200"/>)");
        auto& image = object.RequireComponent<Image>();
        image.SetSprite(Framed());
        // A twin of the same picture after it joins its batch, as a tile beside a tile does.
        auto& twin = Show(R"(<Image size="100 100" pos="50 0"/>)").RequireComponent<Image>();
        twin.SetSprite(image.GetSprite());
        // As the stage places the canvas on the screen.
        Affine place{{0.5f, 0}, {0, -0.5f}, {0, 960}};
        float opacity = 1;
        std::optional<Projective> slant;
        if (atSlant)
            slant = tilt;
        // Reads the placement, slant and opacity by reference, so a change to one of them reaches
        // both images at the next paint, while a change to the image or its object leaves the twin
        // as it was.
        const auto paint = [&](Painter& painter) {
            painter.Clear();
            for (Image* each : {&image, &twin}) {
                PlaceAsTheStage(painter, place * each->Object().LocalToWorld(), slant, 1, opacity);
                each->Paint(painter);
            }
        };
        Painter kept;
        paint(kept);
        auto otherSprite = std::make_shared<Sprite>(*Framed());
        otherSprite->Region = {5, 5, 40, 40};
        // With whether the image is still sliced after the change; its twin always is.
        const std::tuple<const char*, std::function<void()>, bool> changes[] = {
            {"nothing", [] {}, true},
            {"colour", [&] { image.SetColor(Color::Hex(0x80ff40, 0.5f)); }, true},
            {"amount", [&] { image.SetFillAmount(0.4f); }, true},
            {"sprite", [&] { image.SetSprite(otherSprite); }, true},
            {"grey", [&] { image.SetGrey(true); }, true},
            {"size", [&] { object.SetSize({300, 120}); }, true},
            {"place of the object", [&] { object.SetLocalPosition({-40, 30, 0}); }, true},
            {"placement", [&] { place.Origin = {10, 940}; }, true},
            {"opacity", [&] { opacity = 0.5f; }, true},
            {"direction", [&] { image.SetFillDirection(FillDirection::Clockwise); }, false},
            {"mode", [&] { image.SetMode(ImageMode::Tiled); }, false},
            {"solid", [&] { image.SetSolid(Color::Hex(0x2040ff)); }, false},
            {"the other way", [&] { slant = slant ? std::nullopt : std::optional(tilt); }, false},
            {"another slant", [&] { slant = Projective{.M = {{{1, 0, 0}, {0, 1, 0}, {0.0008f, 0.0004f, 1}}}}; }, false},
            {"flat", [&] { slant.reset(); }, false},
            {"nothing flat", [] {}, false},
        };
        // The changes add up in this order: from "direction" on the image is no longer sliced, and
        // "another slant" and "flat" follow on from whichever way "the other way" left it.
        for (const auto& [change, apply, sliced] : changes) {
            apply();
            paint(kept);
            // Twice, the second time from what was kept.
            paint(kept);
            // Two means that both images repeated, one that only the sliced twin did. Flat,
            // "nothing" gives 2 but "nothing flat" gives 1, as the image is then unsliced.
            EXPECT_EQ(kept.Repeats(), slant || sliced ? 2u : 1u) << change << (atSlant ? " from a slant" : " flat");
            Painter fresh;
            paint(fresh);
            // The count alone would not notice a change that was missed, since the old shapes
            // would be repeated just as well; the new painter shows what they should be.
            ExpectSameShapes(kept, fresh, change);
        }
        object.SetActive(false);
        twin.Object().SetActive(false);
    }
}

TEST_F(ImageTest, KeptShapesStayWithTheirImageInAnyOrderAndOnceOthersAreForgotten) {
    // Three tiles at a slant, each of its own size, so that no two paint alike.
    std::vector<Image*> tiles;
    for (int at = 0; at < 3; ++at) {
        // Widths of 60, 80 and 100 at -150, -30 and 90, so the tiles do not overlap.
        auto& tile = Show(Format(R"(<Image size="{} 50" pos="{} 0"/>)", 60 + 20 * at, -150 + 120 * at))
                         .RequireComponent<Image>();
        tile.SetSprite(Framed());
        tiles.push_back(&tile);
    }
    const Projective slant{.M = {{{1, 0, 0}, {0, 1, 0}, {0.0005f, 0.0004f, 1}}}};
    const Affine place{{0.5f, 0}, {0, -0.5f}, {0, 960}};
    const auto paint = [&](Painter& painter, const std::vector<int>& order) {
        painter.Clear();
        for (const int at : order) {
            PlaceAsTheStage(painter, place * tiles[at]->Object().LocalToWorld(), slant, 1, 1);
            tiles[at]->Paint(painter);
        }
    };
    Painter kept;
    const auto expectFrame = [&](const std::vector<int>& order, size_t repeats, std::string_view what) {
        // Painted just once, unlike in the test above, so that the repeats can only come from
        // earlier frames.
        paint(kept, order);
        EXPECT_EQ(kept.Repeats(), repeats) << what;
        Painter fresh;
        paint(fresh, order);
        ExpectSameShapes(kept, fresh, what);
    };
    expectFrame({0, 1, 2}, 0, "first");
    expectFrame({0, 1, 2}, 3, "again");
    expectFrame({2, 0, 1}, 3, "turned round");
    expectFrame({1}, 1, "one of them");
    // These two were left out of the frame before and still repeat: missing one frame does not
    // lose the shapes.
    expectFrame({0, 2}, 2, "the others");
    expectFrame({2, 1, 0}, 3, "backwards");
    // Left unpainted long enough, the first and last are forgotten; the one in the middle still repeats its own.
    for (int frame = 0; frame < 600; ++frame)
        paint(kept, {1});
    // Only the middle tile repeats; the other two are made anew here, which is why the next frame
    // counts 3 again.
    expectFrame({0, 1, 2}, 1, "after a while");
    expectFrame({0, 1, 2}, 3, "after a while, again");
    for (Image* tile : tiles)
        tile->Object().SetActive(false);
}

TEST_F(ImageTest, NamesTheLineOfAMissingSprite) {
    // The line break puts the image on the second line of the markup, and the message has to name
    // that line as well as the sprite.
    EXPECT_THAT([&] { Show("<Object>\n<Image sprite='kit/nothing'/></Object>"); },
                testing::ThrowsMessage<std::exception>(testing::ContainsRegex("test.xml:2.*kit/nothing")));
}

TEST(BitmapTest, SurvivesPngAndRefusesOtherBytes) {
    // With an alpha of 4 the faint colours 1, 2, 3 would be lost if they were multiplied by it on
    // the way, so equal pixels show that they are stored as they are.
    Bitmap picture(3, 2, {1, 2, 3, 4});
    picture.At(2, 1) = {200, 100, 50, 255};
    const std::string bytes = picture.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(bytes).value().Pixels(), picture.Pixels()));
    // Bytes that cannot be decoded, or none at all, give an empty result and no exception.
    EXPECT_FALSE(Texture::Decode("no picture"));
    EXPECT_FALSE(Texture::Decode(""));
}
