#include "engine/assets/BundleTemplates.h"

#include "tests/support/EngineTest.h"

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
