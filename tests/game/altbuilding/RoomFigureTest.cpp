#include "engine/ui/Camera.h"
#include "game/altbuilding/model/AltSingleModelDecorGroupView.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "shell/menu/MenuController.h"
#include "shell/quit/QuitController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class RoomFigureTest : public GameTest {};

// A popup that waits for a tap leaves the room's figure still behind the dimmer, so that nothing there is drawn
// again; she moves on once the popup has gone. The figure of the wardrobe is left alone.
TEST_F(RoomFigureTest, HoldsStillBehindTheDimmerAndMovesOnOnceThePopupHasGone) {
    const auto camera = [&](CharacterScene scene) {
        return &Get<ModelSceneService>().Room(scene)->Object().RequireComponent<Camera>();
    };
    Seconds(1);
    ASSERT_TRUE(camera(CharacterScene::LocationMain)->IsEnabled());

    Get<UiOrchestrator>().Open(UiBlueprintType::MenuWindow);
    Seconds(1);
    ASSERT_TRUE(IsOpen(UiBlueprintType::MenuWindow));
    EXPECT_FALSE(camera(CharacterScene::LocationMain)->IsEnabled());
    EXPECT_TRUE(camera(CharacterScene::LocationCustomize)->IsEnabled());

    Get<UiOrchestrator>().Close<MenuController>();
    Seconds(1);
    EXPECT_TRUE(camera(CharacterScene::LocationMain)->IsEnabled());
}

// A popup that brings its own shade, as "Leaving?" does, holds her still as the shared dimmer does.
TEST_F(RoomFigureTest, HoldsStillUnderAPopupsOwnShade) {
    Camera& main = Get<ModelSceneService>().Room(CharacterScene::LocationMain)->Object().RequireComponent<Camera>();
    Seconds(1);
    ASSERT_TRUE(main.IsEnabled());

    Get<UiOrchestrator>().Open(UiBlueprintType::Quit);
    Seconds(1);
    ASSERT_TRUE(IsOpen(UiBlueprintType::Quit));
    EXPECT_FALSE(main.IsEnabled());

    Get<UiOrchestrator>().Close<QuitController>();
    Seconds(1);
    EXPECT_TRUE(main.IsEnabled());
}

} // namespace
