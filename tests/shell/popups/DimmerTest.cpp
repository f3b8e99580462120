#include "shell/menu/MenuController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class DimmerTest : public GameTest {};

// Behind a popup that waits for a tap the footer's sparkle holds still, so that nothing beneath the dimmer is drawn
// again; it twinkles on once the popup has gone.
TEST_F(DimmerTest, TheSparklesBehindAPopupHoldStillUntilItHasGone) {
    const auto sparkle = [&] { return Find("Footer/Bar").FindDeep("SpinBadge")->Children().front()->Scale().X; };
    // A sparkle twinkles once in six seconds: seven seconds of frames see it move if it moves at all.
    const auto twinkles = [&] {
        const float from = sparkle();
        for (int frame = 0; frame < 7 * FramesPerSecond; ++frame) {
            Frames();
            if (sparkle() != from)
                return true;
        }
        return false;
    };
    Seconds(1);
    ASSERT_TRUE(twinkles());

    Get<UiOrchestrator>().Open(UiBlueprintType::MenuWindow);
    Seconds(1);
    ASSERT_TRUE(IsOpen(UiBlueprintType::MenuWindow));
    EXPECT_FALSE(twinkles());

    Get<UiOrchestrator>().Close<MenuController>();
    Seconds(1);
    EXPECT_TRUE(twinkles());
}

} // namespace
