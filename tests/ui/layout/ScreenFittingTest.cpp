#include "platform/device/ISafeArea.h"
#include "tests/support/EngineTest.h"

namespace {

/// A phone whose notch takes the top 80 units, with rounded corners of 40 at the sides and 50 at the bottom.
struct NotchedScreen : ISafeArea {
    Rect SafeArea() const override { return {{40, 50}, {CanvasSize.X - 40, CanvasSize.Y - 80}}; }
};

using ScreenFittingTest = EngineTest;

TEST_F(ScreenFittingTest, ARectangleFitsUnderTheNotchAndKeepsTheBottomOfTheScreen) {
    Services().BindType<NotchedScreen, ISafeArea>();
    SceneObject& area = Build(R"(<Object anchor="fill" with="SafeAreaSetter"/>)");
    Frames();
    EXPECT_EQ(area.AnchorMin(), Vec2(40 / CanvasSize.X, 0));
    EXPECT_EQ(area.AnchorMax(), Vec2(1040 / CanvasSize.X, 1840 / CanvasSize.Y));
}

} // namespace
