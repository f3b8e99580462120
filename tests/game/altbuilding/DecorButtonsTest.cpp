#include "game/altbuilding/decor/AltDecorButtonGroupNew.h"
#include "game/altbuilding/decor/DecorViewGroupLoader.h"
#include "tests/support/GameTest.h"

namespace {

class DecorButtonsTest : public GameTest {};

// The rooms that are only looked at (the building's main tab and the play screen) carry no decoration buttons; the
// rooms behind the Location and Character tabs hand theirs to the building's holder, where they answer taps.
TEST_F(DecorButtonsTest, OnlyTheRoomsThatShowButtonsMakeThem) {
    const auto icons = [&](std::string_view scene) -> SceneObject& {
        const auto* loader = Find(scene).GetComponentInChildren<DecorViewGroupLoader>();
        EXPECT_NE(loader, nullptr) << scene;
        SceneObject* found = loader ? loader->Object().FindDeep("DecorIcons") : nullptr;
        if (!found)
            Fail("{} has no DecorIcons", scene);
        return *found;
    };
    for (const char* lookedAt : {"AltBuilding/MainScene", "PlayScreen"}) {
        EXPECT_TRUE(icons(lookedAt).Children().empty()) << lookedAt;
        EXPECT_EQ(icons(lookedAt).GetComponent<AltDecorButtonGroupNew>(), nullptr) << lookedAt;
    }

    const auto groups = Find("AltBuilding").GetComponentsInChildren<AltDecorButtonGroupNew>();
    ASSERT_EQ(groups.size(), 2u);
    for (const AltDecorButtonGroupNew* group : groups) {
        EXPECT_FALSE(group->Object().Children().empty());
        EXPECT_EQ(group->Object().Parent()->Parent()->Name(), "DecorButtons");
    }
    EXPECT_EQ(&Find("AltBuilding/boxes_button"), Find("DecorButtons/MainButtons").FindDeep("boxes_button"));
}

} // namespace
