#include "game/altbuilding/decor/AltDecorButtonGroupNew.h"
#include "game/altbuilding/decor/DecorViewGroupLoader.h"
#include "game/match/start/BeatLevelsHypeController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class DecorButtonsTest : public GameTest {};

// Every room has its group of decoration buttons, but a room's buttons are made only when the group is first shown:
// the building's main tab keeps its room's group switched off, and the rooms behind the Location and Character tabs
// hand theirs to the building's holder, made when their tab is first shown, and there they answer taps.
TEST_F(DecorButtonsTest, ButtonsAreMadeOnlyWhereAndWhenTheyAreShown) {
    const auto icons = [&](std::string_view scene) -> SceneObject& {
        const auto* loader = Find(scene).GetComponentInChildren<DecorViewGroupLoader>();
        SceneObject* found = loader ? loader->Object().FindDeep("DecorIcons") : nullptr;
        if (!found)
            Fail("{} has no DecorIcons", scene);
        return *found;
    };
    for (const char* room : {"AltBuilding/MainScene", "PlayScreen"})
        EXPECT_NE(icons(room).GetComponent<AltDecorButtonGroupNew>(), nullptr) << room;
    EXPECT_TRUE(icons("AltBuilding/MainScene").Children().empty());
    const auto buttons = [&](std::string_view holder) {
        const SceneObject& held = *Find(holder).Children().at(0);
        EXPECT_NE(held.GetComponent<AltDecorButtonGroupNew>(), nullptr) << holder;
        return held.Children().size();
    };
    EXPECT_EQ(buttons("DecorButtons/MainButtons"), 0u);
    EXPECT_EQ(buttons("DecorButtons/ActorButtons"), 0u);

    Tap("LocationTab");
    Seconds(.5f);
    EXPECT_GT(buttons("DecorButtons/MainButtons"), 0u);
    EXPECT_EQ(buttons("DecorButtons/ActorButtons"), 0u);
    Tap("AltBuilding/boxes_button");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BeatLevelsHype); }));

    Get<UiOrchestrator>().Close<BeatLevelsHypeController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BeatLevelsHype); }));
    Tap("CharacterTab");
    Seconds(.5f);
    EXPECT_GT(buttons("DecorButtons/ActorButtons"), 0u);
}

} // namespace
