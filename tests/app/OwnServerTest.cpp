// The game's own server is opened beside the window, before the engine exists, and is the one that the game loads
// from, over real HTTP.
#include "app/Game.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Engine.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

namespace {

/// Starts the game in `data`, told beforehand that its folder is `prepared`, and runs it until its first load from
/// the server is done.
bool LoadsFromItsOwnServer(const TempFolder& folder, const std::string& data, const std::string& prepared) {
    Container* project = nullptr;
    auto game = std::make_unique<Game>(GameOptions{.Overrides = [&](Container& made) { project = &made; }});
    game->Prepare(prepared);
    Engine engine({.DataFolder = data, .KeyFolder = folder / "keys"});
    engine.Start(std::move(game));
    bool loaded = false;
    Owner listener;
    project->Resolve<SignalBus>().Subscribe<LoadCompletedSignal>(
        &listener, [&](const LoadCompletedSignal& signal) { loaded |= signal.Type != LoadingType::Cache; });
    for (const auto start = std::chrono::steady_clock::now();
         !loaded && std::chrono::steady_clock::now() - start < std::chrono::seconds(60);) {
        engine.Step(1 / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    engine.Close();
    return loaded;
}

int64_t PlayersIn(const std::string& data) {
    return server::Database(server::LocalServer::GameDatabase(data))
        .QueryOne("SELECT count(*) AS n FROM players")["n"]
        .TryLong();
}

} // namespace

TEST(OwnServer, OpenedBeforeTheEngineServesTheGameFromItsDataFolder) {
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "told the engine's folder" : "told another folder");
        const TempFolder folder;
        const std::string data = folder / "data";
        ASSERT_TRUE(LoadsFromItsOwnServer(folder, data, told ? data : folder / "elsewhere"));
        EXPECT_EQ(PlayersIn(data), 1);
    }
}
