#include "game/altbuilding/decor/AltDecorButtonGroupNew.h"
#include "game/altbuilding/decor/DecorViewGroupLoader.h"
#include "game/match/start/BeatLevelsHypeController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class DecorButtonsTest : public GameTest {};

// The rooms that are only looked at (the building's main tab and the play screen) carry no decoration buttons. The
// rooms behind the Location and Character tabs hand theirs to the building's holder, made when their tab is first
// shown, and there they answer taps.
TEST_F(DecorButtonsTest, ButtonsAreMadeOnlyWhereAndWhenTheyAreShown) {
    const auto icons = [&](std::string_view scene) -> SceneObject& {
        const auto* loader = Find(scene).GetComponentInChildren<DecorViewGroupLoader>();
        SceneObject* found = loader ? loader->Object().FindDeep("DecorIcons") : nullptr;
        if (!found)
            Fail("{} has no DecorIcons", scene);
        return *found;
    };
    for (const char* lookedAt : {"AltBuilding/MainScene", "PlayScreen"}) {
        EXPECT_TRUE(icons(lookedAt).Children().empty()) << lookedAt;
        EXPECT_EQ(icons(lookedAt).GetComponent<AltDecorButtonGroupNew>(), nullptr) << lookedAt;
    }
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
    EXPECT_TRUE(icons("AltBuilding/MainScene").Children().empty());
    Tap("AltBuilding/boxes_button");
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BeatLevelsHype); }));

    Get<UiOrchestrator>().Close<BeatLevelsHypeController>();
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BeatLevelsHype); }));
    Tap("CharacterTab");
    Seconds(.5f);
    EXPECT_GT(buttons("DecorButtons/ActorButtons"), 0u);
}

} // namespace
