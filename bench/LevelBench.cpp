// The rules at work. The budget: a tap on the largest board costs under 50 microseconds.
#include "bench/GameBenchParts.h"
#include "game/match/PairtileService.h"
#include "game/match/rules/LevelSandbox.h"
#include "tests/support/GameRig.h"
#include "tests/support/LevelSolutions.h"

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

// Starts a whole game, since the level setups are read through its service; `value()` throws if a
// level has none.
LevelSetup LargestLevel() {
    GameRig game;
    game.Start();
    const auto& pairtile = game.Get<PairtileService>();
    std::vector<LevelSetup> levels;
    for (int level = 1; level <= PairtileService::MAX_LEVEL; ++level)
        levels.push_back(pairtile.GetLevelSetup(pairtile.GetLevelInfo(level).SubData).value());
    // Of boards with equally many cards, the first level's wins.
    return std::ranges::max(levels, {}, [](const LevelSetup& level) { return level.Layout.X.size(); });
}

/// Averaged over a whole game, and with the start of that game counted in.
void TapOnTheLargestBoard(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count, and the search boots a game.
    static const LevelSetup level = LargestLevel();
    const std::vector<int>& taps = LevelSolutions().at(level.Layout.Info);
    LevelSandbox game;
    double milliseconds = 0;
    // One pass replays the full solution and counts as one iteration per tap, so `iterations()`
    // below is a number of taps: 3 ms over 100 taps make 30 microseconds.
    while (state.KeepRunningBatch(std::ssize(taps))) {
        const double began = gamebench::ThreadCpuMilliseconds();
        game.Start(level);
        for (const int index : taps)
            game.Tap(index);
        milliseconds += gamebench::ThreadCpuMilliseconds() - began;
    }
    const double microseconds = milliseconds * 1000 / static_cast<double>(state.iterations());
    // Checks the last replay; an error here also makes the reporter in Main.cpp count the row as
    // failed.
    if (!game.State().Won)
        state.SkipWithError("The solution did not win");
    state.counters["cards"] = static_cast<double>(level.Layout.X.size());
    state.SetLabel(gamebench::Verdict(microseconds < 50, "under 50 microseconds a tap"));
}
BENCHMARK(TapOnTheLargestBoard)->Unit(benchmark::kMicrosecond);

} // namespace
