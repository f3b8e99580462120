/*
 * Checks what listeners hear when the engine loses focus and closes, and what a reboot keeps.
 */
#include "tests/support/EngineTest.h"

#include "engine/host/Lifecycle.h"
#include "engine/system/Preferences.h"

TEST_F(EngineTest, ClosingPausesFirstButNotTwice) {
    std::string heard;
    Get<Lifecycle>().FocusChanged.Add(this, [&](bool focused) { heard += focused ? "resume " : "pause "; });
    Get<Lifecycle>().Quitting.Add(this, [&] { heard += "quit"; });

    TheEngine().SetFocus(false);
    // Already paused, so this repeat is not reported. Closing happens with the focus regained,
    // which is why a second pause precedes the quit.
    TheEngine().SetFocus(false);
    TheEngine().SetFocus(true);
    TheEngine().Close();
    EXPECT_EQ(heard, "pause resume pause quit");
}

TEST_F(EngineTest, TheDataFolderAndTheClockOutliveAnEngine) {
    const DateTime start = Get<IClock>().UtcNow();
    Get<Preferences>().SetInt("Runs", 1);
    Seconds(2);
    Reboot();
    EXPECT_EQ(Get<Preferences>().GetInt("Runs"), 1);
    EXPECT_EQ((Get<IClock>().UtcNow() - start).Seconds(), 2);
}
