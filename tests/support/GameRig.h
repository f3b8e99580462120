#pragma once

#include "app/Game.h"
#include "data/currency/CurrencyType.h"
#include "engine/json/Json.h"
#include "tests/support/TestRig.h"
#include "ui/windows/UiBlueprintType.h"

#include <vector>

/// A rig that can run the whole game. While it runs, `Get` answers from the main scene's container (from the
/// project's while it loads), and `Root`, `Build` and `Show` use the main scene.
class GameRig : public TestRig {
public:
    explicit GameRig(int screenWidth = 540);
    ~GameRig() override;

    /// Starts the game and runs it until loading has finished. Throws if it does not.
    void Start();
    /// Starts the game and runs no frame.
    void Launch();
    /// The main scene is ready and the loading scene is gone.
    bool IsLoaded() const;
    void FinishLoading(float timeout = 10);
    /// Closes the window, so that the game saves.
    void Quit();
    /// Ends the game as a crash would.
    void Kill();
    /// `Quit`, then `Start`. Whatever `Get` gave before is gone.
    void Restart();
    /// Minimises the game for so long, and runs the frames in which it syncs.
    void Away(double seconds);

    /// The values of this run's telemetry events of that name, oldest first.
    std::vector<Json> Events(std::string_view name) const;
    std::vector<UiBlueprintType> OpenWindows() const;
    bool IsOpen(UiBlueprintType window) const;
    int64_t Balance(CurrencyType type) const;
    void Give(CurrencyType type, int64_t amount);

    /// Moves a profile that has just loaded past the intro levels, and past every tutorial if asked.
    static void SkipFirstMinutes(Container& project, bool skipsTutorial);
    /// Such a player has also heard of the week's classic tournament as soon as it is active, seen its standings once,
    /// and sees its bonus bar keep up with its points; its badge still leads to them.
    static void HeardOfTournaments(Container& project);

    /// For the next start.
    GameOptions Options{.ServerUrl = "http://server.test"};
    /// A new player is taken straight into level 1. Unless this is set, such a profile is moved past the intro levels
    /// as it loads, so that the game starts on its main screen.
    bool IsNewPlayer = false;
    /// Such a profile also has every tutorial behind it, unless this is cleared.
    bool SkipsTutorial = true;
    /// The server keeps its database in the data folder, and opens it as the game starts and closes it as the game
    /// ends, as the game's own server does.
    bool ServerInDataFolder = false;

protected:
    Scene& CurrentScene() const override;

private:
    Scene* FindScene(std::string_view name) const;

    Owner _listener;
};
