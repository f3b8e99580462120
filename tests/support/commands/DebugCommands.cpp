#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/host/Lifecycle.h"
#include "engine/json/Json.h"
#include "engine/system/PersistentFolder.h"
#include "server/Backend.h"
#include "server/Database.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"

#include <filesystem>
#include <fstream>

SCENARIO_COMMAND("development-build on|off") {
    if (line.Text(0) != "on" && line.Text(0) != "off")
        Fail("usage: development-build on|off");
    scenario.Options.Build.IsDevelopment = line.Text(0) == "on";
}

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

SCENARIO_COMMAND("expect-quit-without-saves") {
    if (!scenario.Get<Lifecycle>().IsQuitRequested())
        Fail("the game has not asked to quit");
    // It closes as it quits, as the window does, and a closing game saves: none of its saves may stay.
    const PersistentFolder& folder = scenario.Get<PersistentFolder>();
    const std::vector<std::string> saves{folder.PathOf("player_data_current"), folder.PathOf("player_data_stable")};
    const std::string path = folder.Path();
    scenario.Quit();
    for (const std::string& save : saves)
        if (std::filesystem::exists(save))
            Fail("{} is still there", save);
    // Nor any other file of the player's: the caches, the bundles and the telemetry not yet sent go too, and the
    // preferences hold nothing.
    std::string left;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (!entry.is_directory())
            if (entry.path().filename() != "preferences.json" || Json::Parse(ReadAll(entry.path())).Size() > 0)
                left += " " + entry.path().filename().string();
    if (!left.empty())
        Fail("the data folder still holds{}", left);
}

SCENARIO_COMMAND("expect-on-server yes|no") {
    if (line.Text(0) != "yes" && line.Text(0) != "no")
        Fail("usage: expect-on-server yes|no");
    const auto me = scenario.Get<Library>().Get<MeUserData>();
    if (!me)
        Fail("the game knows no player");
    const std::string id = me->UserId();
    bool known = false;
    scenario.Device().Server().Change([&](server::Backend& backend) {
        known = !backend.Store.Query("SELECT 1 FROM players WHERE user_id = ?", {id}).empty();
    });
    if (known != (line.Text(0) == "yes"))
        Fail("the server {} {}", known ? "still holds" : "holds no", id);
}
