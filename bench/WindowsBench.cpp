// The windows of the living world (teams, chat, friends, gifts, profile, album, chests, shop, playroom, daily spin,
// missions, tournaments, leaderboard, achievements, tree of life), each opened as a player opens it, with the data
// that it shows in play: no frame while one opens takes 16 ms or more of the game's own work.
//
// The scenarios of those features open them by taps, so the bench plays them all and watches every frame that
// follows a window's opening, leaving out those of a start. What the server takes to answer is left out too: here it
// answers at once on the game's thread, where the game's own server answers on one of its own.
#include "bench/GameBenchParts.h"
#include "engine/base/Format.h"
#include "tests/support/Scenario.h"
#include "ui/windows/UiBlueprintType.h"

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include <benchmark/benchmark.h>

namespace {

using namespace gamebench;

constexpr const char* Folders[] = {"teams",  "friends",  "collectibles", "competition", "engagement",
                                   "events", "playroom", "shop",         "spinner",     "treeoflife"};
/// How long after it opens a window counts as opening: its template is built, then it flies in.
constexpr int OpeningFrames = 3 * TestRig::FramesPerSecond / 2;

std::vector<std::filesystem::path> ScenariosOfThisRound() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : Folders)
        for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "tests/scenarios" / folder))
            if (file.path().extension() == ".scenario")
                files.push_back(file.path());
    std::ranges::sort(files);
    return files;
}

struct SlowestOpening {
    double Milliseconds = 0;
    std::string Window;
    std::string Scenario;
};

/// The slowest opening frame of each window, over all the scenarios.
using SlowestByWindow = std::map<std::string, SlowestOpening>;

void Keep(SlowestByWindow& slowest, const SlowestOpening& frame) {
    SlowestOpening& kept = slowest[frame.Window];
    if (frame.Milliseconds > kept.Milliseconds)
        kept = frame;
}

/// The slowest windows first.
std::vector<SlowestOpening> Worst(const SlowestByWindow& slowest, size_t count) {
    std::vector<SlowestOpening> worst;
    for (const auto& [window, frame] : slowest)
        worst.push_back(frame);
    std::ranges::sort(worst, std::ranges::greater{}, &SlowestOpening::Milliseconds);
    worst.resize(std::min(worst.size(), count));
    return worst;
}

/// Watches the frames of one scenario, and keeps its slowest frame while each window opens.
class OpeningWatch {
public:
    OpeningWatch(Scenario& player, std::string name) : _player(player), _name(std::move(name)) {}

    void operator()(double milliseconds) {
        if (!_player.IsLoaded()) {
            // The pictures that a start waits for are decoded on other threads, in real time: at the virtual
            // clock's pace a busy machine would leave them unfinished when the scenario's patience ends.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            _sinceLoad = 0;
            _open.clear();
            return;
        }
        const std::vector<UiBlueprintType> open = _player.OpenWindows();
        for (const UiBlueprintType window : open) {
            if (std::ranges::find(_open, window) == _open.end()) {
                _opening = ToString(window);
                _sinceOpening = 0;
                Opened.insert(_opening);
            }
        }
        _open = open;
        // The windows that a start brings up are built with the main screen.
        if (++_sinceLoad > TestRig::FramesPerSecond && _sinceOpening++ < OpeningFrames) {
            ++Frames;
            Keep(Slowest, {milliseconds, _opening, _name});
        }
    }

    std::set<std::string> Opened;
    SlowestByWindow Slowest;
    int Frames = 0;

private:
    Scenario& _player;
    std::string _name;
    std::vector<UiBlueprintType> _open;
    std::string _opening;
    int _sinceLoad = 0;
    int _sinceOpening = OpeningFrames;
};

void OpeningThisRoundsWindows(benchmark::State& state) {
    for (auto _ : state) {
        SlowestByWindow slowest;
        std::set<std::string> opened;
        int frames = 0, failed = 0;
        const std::vector<std::filesystem::path> files = ScenariosOfThisRound();
        for (const auto& file : files) {
            const std::string name = Format("{}/{}", file.parent_path().filename().string(), file.stem().string());
            Scenario player;
            player.Device().Renderer = std::make_shared<FrameRecorder>();
            // The engine that draws takes the seed of the one it replaces, which is the seed that the tests and the
            // scenario runner play with: a scenario that fails here fails there too.
            --player.Device().Seed;
            player.Reboot();
            OpeningWatch watch(player, name);
            player.FrameWatch = [&](double milliseconds) { watch(milliseconds); };
            if (const auto failure = player.Play(file)) {
                ++failed;
                std::fprintf(stderr, "%s failed:\n%s\n", name.c_str(), failure->substr(0, 2000).c_str());
            }
            player.FrameWatch = nullptr;
            opened.insert(watch.Opened.begin(), watch.Opened.end());
            frames += watch.Frames;
            for (const auto& [window, frame] : watch.Slowest)
                Keep(slowest, frame);
        }
        const std::vector<SlowestOpening> worst = Worst(slowest, 8);
        std::fprintf(stderr, "The slowest windows to open:\n");
        for (const SlowestOpening& frame : worst)
            std::fprintf(stderr, "  %6.2f ms  %s in %s\n", frame.Milliseconds, frame.Window.c_str(),
                         frame.Scenario.c_str());
        const SlowestOpening longest = worst.empty() ? SlowestOpening{} : worst.front();
        state.counters["scenarios"] = static_cast<double>(files.size());
        state.counters["failed"] = failed;
        state.counters["windows"] = static_cast<double>(opened.size());
        state.counters["frames"] = frames;
        state.counters["longest_ms"] = longest.Milliseconds;
        // A scenario that fails here has been watched only up to its failure, and the windows after it not at all:
        // the ones that fail say why above, and fail the row.
        state.SetLabel(Verdict(longest.Milliseconds < 16 && frames > 0 && failed == 0,
                               "under 16 ms of the game's own work while a window opens, in every scenario") +
                       Format(", slowest: {} in {}", longest.Window, longest.Scenario));
    }
}

} // namespace

BENCHMARK(OpeningThisRoundsWindows)->Unit(benchmark::kMillisecond)->Iterations(1);
