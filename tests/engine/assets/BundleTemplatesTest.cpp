#include "engine/assets/BundleTemplates.h"

#include "engine/base/Format.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using BundleTemplatesTest = EngineTest;

TEST_F(BundleTemplatesTest, ATemplateFindsItsBundlesSpritesAndClipsEachTimeTheBundleIsOpened) {
    const BundleFile file{
        {BundleFile::Page::Pack(3, 2, std::vector<uint8_t>(24))},
        {{.Name = "sofa", .Place = {.Width = 3, .Height = 2}},
         {.Type = AssetKind::Template,
          .Text = R"(<Image sprite="room/sofa" with="AnimationPlayer" play="room/Grow"/>)"},
         {.Type = AssetKind::Clips,
          .Text = R"(<Animations><Clip name="room/Grow"><Track property="scale" keys="0:2"/></Clip></Animations>)"}}};

    for (int opening = 0; opening < 2; ++opening) {
        const BundlePtr bundle = Bundle::Open(file.Write());
        SceneObject& sofa = Templates::Instantiate(Get<BundleTemplates>().Load("room", bundle), Root());
        Frames(2);
        EXPECT_EQ(sofa.Size(), Vec2(3, 2));
        EXPECT_EQ(sofa.Scale().X, 2);
        EXPECT_FALSE(Get<BundleTemplates>().Load("room", bundle, "Other"));
    }
}

TEST_F(BundleTemplatesTest, ATemplateIsParsedOnceForEachOpeningOfItsBundle) {
    const auto fileWith = [](std::string_view id) {
        return BundleFile{{}, {{.Type = AssetKind::Template, .Text = Format(R"(<Object id="{}"/>)", id)}}}.Write();
    };
    const auto idOf = [this](const Template& source) { return Templates::Instantiate(source, Root()).Name(); };
    BundleTemplates& templates = Get<BundleTemplates>();

    BundlePtr old = Bundle::Open(fileWith("Old"));
    const Template first = templates.Load("room", old);
    EXPECT_EQ(templates.Load("room", old), first);
    EXPECT_EQ(idOf(first), "Old");

    // Another opening under the same name, while the first is still open and after it has closed.
    const BundlePtr newer = Bundle::Open(fileWith("New"));
    EXPECT_EQ(idOf(templates.Load("room", newer)), "New");
    old.reset();
    EXPECT_EQ(idOf(templates.Load("room", Bundle::Open(fileWith("Again")))), "Again");

    // Complaints name the bundle as it was asked for.
    EXPECT_THAT(templates.Load("hall", newer)->Where.String(), testing::HasSubstr("bundle hall:"));
}
