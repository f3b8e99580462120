/*
 * Checks how far the camera of the customize room turns when the wardrobe's arrows are tapped or
 * held. The fixture opens the tab, waits a second and keeps the camera's Y rotation as home. Watch
 * then steps frame by frame and reports the final offset from home together with the largest one
 * seen on the way.
 */
#include "game/altbuilding/model/ModelSceneService.h"
#include "tests/support/GameTest.h"

#include <cmath>

namespace {

class WardrobeTest : public GameTest {
protected:
    WardrobeTest() {
        Tap("CharacterTab");
        Seconds(1);
        _camera = Get<ModelSceneService>().Room(CharacterScene::LocationCustomize)->GetCameraTransform();
        _home = _camera->Rotation().Y;
    }

    /// How far the figure is turned from where she started, and how far she got meanwhile.
    std::pair<float, float> Watch(float seconds) {
        float farthest = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond); ++frame) {
            Frames();
            farthest = std::max(farthest, std::abs(_camera->Rotation().Y - _home));
        }
        // A full turn folds to 0 here, so a figure that stops at home plus 360 counts as back;
        // farthest stays unfolded to show that she turned at all.
        return {std::remainder(_camera->Rotation().Y - _home, 360.f), farthest};
    }

    const SceneObject* _camera = nullptr;
    float _home = 0;
};

TEST_F(WardrobeTest, ATapOnAnArrowTurnsTheFigureOnceAround) {
    for (const char* arrow : {"TurnRight", "TurnLeft"}) {
        Tap(arrow);
        const auto [end, farthest] = Watch(3);
        EXPECT_NEAR(farthest, 360, 1) << arrow;
        EXPECT_NEAR(end, 0, .01) << arrow;
    }
}

TEST_F(WardrobeTest, AHeldArrowTurnsTheFigureUntilItIsLetGoAndThenSheTurnsBack) {
    Press(Find("TurnLeft").WorldRect().Center());
    const float held = Watch(2).second;
    Release();
    EXPECT_GT(held, 360);
    EXPECT_NEAR(Watch(2).first, 0, .01);
}

} // namespace
