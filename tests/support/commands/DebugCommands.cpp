#include "engine/host/Lifecycle.h"
#include "engine/system/PersistentFolder.h"
#include "tests/support/Scenario.h"

#include <filesystem>

SCENARIO_COMMAND("development-build on|off") {
    if (line.Text(0) != "on" && line.Text(0) != "off")
        Fail("usage: development-build on|off");
    scenario.Options.Build.IsDevelopment = line.Text(0) == "on";
}

SCENARIO_COMMAND("expect-quit-without-saves") {
    if (!scenario.Get<Lifecycle>().IsQuitRequested())
        Fail("the game has not asked to quit");
    // It closes as it quits, as the window does, and a closing game saves: none of its saves may stay.
    const PersistentFolder& folder = scenario.Get<PersistentFolder>();
    const std::vector<std::string> saves{folder.PathOf("player_data_current"), folder.PathOf("player_data_stable")};
    scenario.Quit();
    for (const std::string& save : saves)
        if (std::filesystem::exists(save))
            Fail("{} is still there", save);
}
