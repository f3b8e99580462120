#include "engine/assets/Bundle.h"
#include "engine/assets/BundleDecoder.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Format.h"
#include "engine/system/Resources.h"
#include "tests/support/TempFolder.h"

#include <fstream>

#include <gmock/gmock.h>

using testing::HasSubstr;

/// Runs the real packer over a few sources, and reads its products as the game does.
class PackerTest : public testing::Test {
protected:
    static constexpr const char* Swatches = R"(<svg width="40" height="20" data-scale="2" data-slice="4 6">
        <variant name="red" paint="#f00"/><variant name="blue" paint="#00f"/>
        <rect width="40" height="20" fill="{paint}"/></svg>)";

    void Source(const std::string& path, const std::string& text) {
        const std::filesystem::path file = _folder / ("in/" + path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// What the packer complained of; empty when it succeeded.
    std::string Pack() {
        const std::string command =
            Format("cd '{0}' && XDG_CACHE_HOME=cache '{1}/../pairtile-pack' in '{1}/../../../node_modules' out 2>log",
                   _folder.Path(), Resources::DefaultFolder());
        return std::system(command.c_str()) == 0 ? "" : "failed: " + Resources(_folder.Path()).Load("log");
    }

    Resources Packed() const { return Resources(_folder / "out"); }

    static Pixel CentreOf(const SpritePtr& sprite) {
        const PixelRect at = sprite->Region;
        return sprite->Source->Prepare({}).At(at.X + at.Width / 2, at.Y + at.Height / 2);
    }

    TempFolder _folder;
};

TEST_F(PackerTest, DrawingsAndListedPicturesBecomeSprites) {
    Source("art/shop/swatch.svg", Swatches);
    Source("art/shop/framed.svg",
           R"(<svg width="9" height="9"><image href="/art/icons/_part.svg" width="9" height="9"/></svg>)");
    Source("art/icons/_part.svg",
           R"(<svg width="9" height="9"><image href="picture:2764-fe0f" width="9" height="9"/></svg>)");
    Source("art/icons/some.pictures", "heart = 2764-fe0f 64");
    ASSERT_EQ(Pack(), "");

    const Resources resources = Packed();
    Sprites sprites(resources);
    EXPECT_THAT(sprites.AtlasNames(), testing::ElementsAre("icons", "shop"));
    const SpritePtr red = sprites.Get("shop/swatch_red");
    EXPECT_EQ(red->Size, Vec2(40, 20));
    EXPECT_EQ(red->Region.Width, 80);
    EXPECT_EQ(red->Border, (Insets{4, 6, 4, 6}));
    EXPECT_EQ(CentreOf(red), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(red->Source->Prepare({}).At(red->Region.X - 2, red->Region.Y - 2), CentreOf(red)) << "the edge repeats";
    EXPECT_EQ(CentreOf(sprites.Get("shop/swatch_blue")), (Pixel{0, 0, 255, 255}));
    EXPECT_GT(CentreOf(sprites.Get("shop/framed")).R, 200);
    EXPECT_EQ(sprites.Get("heart")->Region.Width, 64);
    EXPECT_FALSE(sprites.Find("icons/_part"));
    EXPECT_FALSE(sprites.Find("nowhere/heart"));
}

TEST_F(PackerTest, RewritesOnlyWhatChangedAndRemovesWhatIsGone) {
    Source("art/a/swatch.svg", Swatches);
    Source("art/b/swatch.svg", Swatches);
    Source("tables/Old.csv", "1");
    Source("texts/a.txt", "Hello = Hi, you\nShared = Yes");
    ASSERT_EQ(Pack(), "");
    const auto written = std::filesystem::last_write_time(_folder / "out/atlases/a.bundle");

    std::filesystem::remove(_folder / "in/tables/Old.csv");
    Source("art/b/swatch.svg", R"(<svg width="2" height="2"/>)");
    Source("texts/b.txt", "# A remark\nBye = Bye\nShared = Yes");
    ASSERT_EQ(Pack(), "");

    const Resources resources = Packed();
    EXPECT_TRUE(std::filesystem::last_write_time(_folder / "out/atlases/a.bundle") == written);
    EXPECT_EQ(Sprites(resources).Atlas("b").size(), 1u);
    EXPECT_FALSE(resources.Exists("tables/Old.csv"));
    EXPECT_EQ(resources.Load("Localization/English"), "Bye|Bye\nHello|Hi, you\nShared|Yes\n");
}

TEST_F(PackerTest, BundlesKeepTheirOrderAndMatchTheirManifest) {
    Source("bundles/room/swatch.svg", Swatches);
    Source("bundles/Room.xml", R"(<Image sprite="./swatch_red"/>)");
    Source("bundles/rooms.bundles", R"(<Bundles manifest="uos" TYPE="3"><Bundle name="room" TARGET="7" remote="true">
        <Template from="Room.xml"/>
        <ObjectStorage name="parts">
            <Sprites from="room"/><Material name="wall" color="#fff" from="room/swatch_red"/>
        </ObjectStorage></Bundle></Bundles>)");
    ASSERT_EQ(Pack(), "");

    const Resources resources = Packed();
    const std::string bytes = resources.Load("remote/content/Android/uos/room");
    EXPECT_THAT(
        resources.Load("sprite_manifest/android/uos"),
        testing::MatchesRegex(Format("TARGET;TYPE;ASSET_NAME;IS_LOCAL;HASH;CRC\n7;3;room;false;[0-9a-f]{{32}};{}\n",
                                     BundleFile::Read(bytes).Crc)));
    BundlePtr bundle = Bundle::Open(bytes);
    ASSERT_EQ(bundle->Assets().size(), 2u);
    EXPECT_THAT(bundle->Assets()[0].Text, HasSubstr("room/swatch_red"));
    EXPECT_EQ(CentreOf(bundle->Assets()[1].FindMember(AssetKind::Material, "wall")->Picture).R, 255);

    Sprites sprites(resources);
    sprites.Mount("room", bundle);
    EXPECT_TRUE(sprites.Find("room/swatch_red"));
    bundle.reset();
    EXPECT_FALSE(sprites.Find("room/swatch_red"));
}

TEST_F(PackerTest, ErrorsNameTheirSource) {
    const struct {
        const char *Path, *Text, *Error;
    } cases[] = {
        {"art/a/x.svg", "<svg>\n<g></svg>", "art/a/x.svg: line 2"},
        {"art/a/x.svg", R"(<svg width="8" height="8" data-slice="4"/>)", "art/a/x.svg: data-slice"},
        {"art/a/x.svg", R"(<svg width="8" height="8"><image href="x.svg"/></svg>)", "art/a/x.svg embeds itself"},
        {"art/a/x.pictures", "\nnothing = 0", "art/a/x.pictures:2"},
        {"texts/x.txt", "A = 1\nA = 2", "texts/x.txt:2: \"A\" has another text at texts/x.txt:1"},
        {"texts/x.txt", "A = 1|2", "texts/x.txt:1"},
        {"bundles/x.bundles", R"(<Bundles><Bundle name="b"><Sprite from="y"/></Bundle></Bundles>)",
         "bundles/x.bundles: bundle \"b\": there is no bundles/y"},
    };
    for (const auto& [path, text, error] : cases) {
        std::filesystem::remove_all(_folder / "in");
        Source(path, text);
        EXPECT_THAT(Pack(), HasSubstr(error));
    }
}

TEST_F(PackerTest, AChapterThatCouldNotBePlayedIsRefused) {
    const auto pack = [&](const char* tasks, const char* face = R"(<Face box="0 40 80 40"/>)") {
        Source("chapters/cast.xml", R"(<Cast><Person id="mia" name="Mia" color="#f00"/></Cast>)");
        Source("chapters/cast/mia.svg", R"(<svg width="6" height="8"/>)");
        Source("chapters/1/paint.svg", Swatches);
        Source("chapters/1/chapter.xml", Format(R"(<Chapter name="Attic" about="Dusty" reward="Fame 5">
            <Room><Layer id="junk" before="paint_red" box="0 0 80 40"/><Model/></Room><Wardrobe><Model/></Wardrobe>
            <Figure head="40 60">{}<Layer id="hat" art="paint_red paint_blue" box="0 0 80 40"/></Figure>
            <Task id="junk" title="Tidy up"/>{}</Chapter>)",
                                                face, tasks));
        return Pack();
    };
    const std::pair<const char*, const char*> cases[] = {
        {"", "\"hat\" must be there once, and belong to one task"},
        {R"(<Task id="hat" title="T" names="Red"/>)", "it has 2 choices"},
        {R"(<Task id="hat" title="T" names="Red, Blue" needs="junk"/>)", "no earlier task in the same place"},
        {R"(<Task id="hat" title="T" names="Red, Blue" need="junk"/>)", "no attribute `need`"},
        {R"(<Task id="hat" title="T" layers="hat junk"/>)", "no layer \"junk\" in its place"},
        {R"(<Task id="hat" title="T" names="Red, Blue"/><End>leo: Hi</End>)", "nobody of the cast"},
        {R"(<Task id="hat" title="T" names="Red, Blue"/><Bonus at="3" reward="Coins 1"/>)", "out of reach"},
    };
    for (const auto& [tasks, complaint] : cases)
        EXPECT_THAT(pack(tasks), testing::AllOf(HasSubstr("chapters/1/chapter.xml"), HasSubstr(complaint)));
    // The story draws the heroine's poses on it.
    EXPECT_THAT(pack(R"(<Task id="hat" title="T" names="Red, Blue"/>)", ""), HasSubstr("must have one <Face>"));

    ASSERT_EQ(pack(R"(<Task id="hat" title="T" names="Red, Blue"/>)"), "");
    const std::string rows = Packed().Load("AltBuilding/Subtasks.csv");
    EXPECT_THAT(rows, HasSubstr("1;1;junk;c1_junk_Title;1;;2;1;10;0;0;"));
    EXPECT_THAT(rows, HasSubstr("1;2;hat;c1_hat_Title;1;;3;1;10;1;2;"));
}

TEST_F(PackerTest, AtlasesOpenedAheadGiveTheSpritesThatOpeningOnDemandGives) {
    Source("art/shop/swatch.svg", Swatches);
    Source("art/icons/some.pictures", "heart = 2764-fe0f 64");
    ASSERT_EQ(Pack(), "");
    const Resources resources = Packed();

    Sprites onDemand(resources), ahead(resources), inline_(resources);
    ahead.OpenAhead(BundleDecoder(BundleDecoder::Mode::Background));
    inline_.OpenAhead(BundleDecoder(BundleDecoder::Mode::Inline));
    EXPECT_FALSE(inline_.IsAtlasOpen("shop")) << "nothing to gain on a virtual clock";
    for (Sprites* sprites : {&ahead, &inline_})
        for (const char* name : {"shop/swatch_red", "heart"}) {
            const SpritePtr expected = onDemand.Get(name), got = sprites->Get(name);
            EXPECT_EQ(got->Region, expected->Region) << name;
            EXPECT_EQ(CentreOf(got), CentreOf(expected)) << name;
        }
    EXPECT_FALSE(ahead.Find("nowhere/heart"));
}
