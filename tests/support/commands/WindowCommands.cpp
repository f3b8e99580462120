#include "engine/base/Format.h"
#include "engine/render/Bitmap.h"
#include "engine/system/DiskFileSystem.h"
#include "engine/ui/Stage.h"
#include "tests/support/Scenario.h"

#include <cstdlib>

SCENARIO_COMMAND("resize WIDTH HEIGHT") {
    scenario.ResizeWindow(static_cast<int>(line.Integer(0)), static_cast<int>(line.Integer(1)));
}

// What the player sees in the window against what the game draws of the same screen, whole, at the window's size. A
// part left over from another size, or one put out of place, shows as a band of rows that differ. An edge that a
// frame drew in part may fall a row apart from the same edge drawn whole: that shows as a lone row, and is let be.
SCENARIO_COMMAND("expect-window-shows-screen") {
    const std::string captured = scenario.WindowOnDisplay();
    const std::optional<Bitmap> shown = Bitmap::Decode(captured);
    if (!shown)
        Fail("the window's picture could not be read");
    const Bitmap drawn = scenario.Get<Stage>().Screenshot();
    const auto keep = [&] {
        if (scenario.PlayOptions().FailureFolder.empty())
            return std::string("not kept");
        const auto file = scenario.PlayOptions().FailureFolder / "window-on-display.png";
        std::filesystem::create_directories(file.parent_path());
        DiskFileSystem().Write(file.string(), captured);
        return file.string();
    };
    if (shown->Width() != drawn.Width() || shown->Height() != drawn.Height())
        Fail("the window shows {}x{} pixels, the game draws {}x{} (the window's picture: {})", shown->Width(),
             shown->Height(), drawn.Width(), drawn.Height(), keep());
    // The display keeps no alpha, and a channel may differ by a step where the two were blended apart.
    constexpr int Step = 2;
    constexpr int LongestBand = 2;
    int64_t differing = 0;
    int band = 0, bandEnd = -1, widest = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
        int inRow = 0;
        for (int x = 0; x < drawn.Width(); ++x) {
            const Pixel a = shown->At(x, y), b = drawn.At(x, y);
            inRow += std::abs(a.R - b.R) > Step || std::abs(a.G - b.G) > Step || std::abs(a.B - b.B) > Step;
        }
        differing += inRow;
        band = inRow > 0 ? band + 1 : 0;
        if (band > widest) {
            widest = band;
            bandEnd = y;
        }
    }
    if (widest > LongestBand || differing * 100 > int64_t{drawn.Width()} * drawn.Height())
        Fail("the window shows {} of its {}x{} pixels otherwise than the game draws them, in rows {} to {} and "
             "more (the window's picture: {})",
             differing, drawn.Width(), drawn.Height(), bandEnd - widest + 1, bandEnd, keep());
}
