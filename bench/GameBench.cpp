// The whole game against its budget, each figure beside a floor measured in the same run:
// - from the process's start to the main screen, for a returning player with a team and 100 friends: within 3 times a
//   bare SDL program's first frame (the goal, printed beside it, is 2 times), in a window of the game's size, which
//   uploads the textures that the game's main screen uploaded and draws them once, and at most 100 MB more memory
//   than that program; and, as the largest part of that, the frame that builds the main scene: under 50 ms;
// - a frame of the largest level with cards in flight: within 1.5 times a bare SDL loop that draws the same quads
//   where the game draws them and presents those parts, and under 1 ms of the game's own work at the 99th
//   percentile; and, on its own, beside a bare loop that draws and presents the whole window, which it stays below;
// - a frame of the board game's own window while the dice roll and the token walks: within 1.3 times a bare SDL loop
//   that draws the same quads, into targets of its own that its screen then shows, as the game's does;
// - opening any window or level: no frame over 16 ms of the game's own work;
// - an idle frame of the main screen: no allocation by the engine, under 20 in all;
// - all 150 levels played headless: under 2 minutes, and the heap after level 150 within 10% of that after level 20;
// - the campaign's scenarios, headless: under 3 minutes.
// The rows with a window need a display; try xvfb-run.
#include "app/GameScenes.h"
#include "bench/Allocations.h"
#include "bench/GameBenchParts.h"
#include "data/profile/PairtileCache.h"
#include "engine/base/Format.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/render/GpuRenderer.h"
#include "engine/scene/World.h"
#include "engine/system/TimeSpan.h"
#include "events/core/EventSwitch.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/board/Pairtile.h"
#include "game/match/rules/PairtileState.h"
#include "net/telemetry/TelemetryJournal.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/LevelSolutions.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/IWiredController.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using namespace gamebench;

constexpr int MeasuredFrames = 600;

/// The level with the most cards.
int LargestLevelNumber(GameRig& game) {
    const auto& pairtile = game.Get<PairtileService>();
    int largest = 1;
    size_t mostCards = 0;
    for (int level = 1; level <= PairtileService::MAX_LEVEL; ++level)
        if (const auto setup = pairtile.GetLevelSetup(pairtile.GetLevelInfo(level).SubData);
            setup && setup->Layout.X.size() > mostCards) {
            mostCards = setup->Layout.X.size();
            largest = level;
        }
    return largest;
}

/// Opens a level from the main screen, or in place of the one on screen, and runs no frame.
void OpenLevel(GameRig& game, int level) {
    BoardPlayer(game).SetLevel(level);
    auto& levels = game.Get<PairtileViewService>();
    if (!BoardPlayer(game).Board().Object().IsActiveSelf()) {
        if (!levels.LaunchPairtile())
            Fail("level {} could not be launched", level);
    } else {
        game.Get<SignalBus>().Fire(levels.LaunchPairtile(level).value());
    }
}

/// Plays the largest level at a quick player's pace and times the frames in which cards fly. `onFrame` hears each
/// timed frame's milliseconds, and may draw a floor beside it.
void PlayLargestLevel(TimedGame& game, const std::function<void(double)>& onFrame) {
    GameRig& rig = game.Rig();
    BoardPlayer player(rig);
    const int level = LargestLevelNumber(rig);
    for (int measured = 0, round = 0; measured < MeasuredFrames && round < 10; ++round) {
        OpenLevel(rig, level);
        if (!AwaitInRealTime(rig, [&] { return player.IsOpen(); }))
            Fail("level {} did not open", level);
        const std::vector<int>& taps = LevelSolutions().at(player.State().GameId);
        size_t next = 0;
        for (int frame = 0; measured < MeasuredFrames && !player.State().Won && frame < 60 * 60; ++frame) {
            Input& input = rig.Get<Input>();
            if (frame % 2 == 1)
                input.Release(input.PointerPosition());
            while (next < taps.size() && !player.State().Board.IsInPlay(taps[next]))
                ++next;
            if (frame % 8 == 0 && next < taps.size() && player.WhyUntappable(TileAddress::Board(taps[next])).empty())
                input.Press(player.MiddleOf(TileAddress::Board(taps[next])));
            const bool inFlight = !player.IsIdle();
            const double milliseconds = game.Frame();
            if (inFlight) {
                onFrame(milliseconds);
                ++measured;
            }
        }
    }
}

void LargestLevelGameWork(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        std::vector<double> frames;
        std::vector<double> wall;
        PlayLargestLevel(game, [&](double milliseconds) {
            frames.push_back(game.CpuMilliseconds());
            wall.push_back(milliseconds);
        });
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["p99_wall_ms"] = Percentile(wall, 0.99);
        state.SetLabel(Verdict(Percentile(frames, 0.99) < 1, "p99 under 1 ms of processor time"));
    }
}

/// The largest level's frames beside a bare loop that draws the same quads: with `sameDamage`, only where the game
/// drew them, and copied to the window there as the game's are; else the whole window, which shows what the game
/// gains by drawing only what changed.
void LargestLevelBesideBareLoop(benchmark::State& state, bool sameDamage) {
    BenchWindow window;
    if (!window.Gpu()) {
        state.SkipWithError("This needs a window with OpenGL; try xvfb-run.");
        for (auto _ : state) {
        }
    }
    for (auto _ : state) {
        if (!window.Gpu())
            break;
        const auto recorder = std::make_shared<FrameRecorder>(window.Gpu().get());
        TimedGame game(recorder);
        BenchWindow::DrawAsTheWindowDoes(game);
        std::vector<double> ours, bare;
        PlayLargestLevel(game, [&](double milliseconds) {
            if (const auto frames = window.PresentBesideBare(game, milliseconds, *recorder, sameDamage)) {
                ours.push_back(frames->first);
                bare.push_back(frames->second);
            }
        });
        const double ratio = Percentile(ours, 0.5) / Percentile(bare, 0.5);
        state.counters["game_ms"] = Percentile(ours, 0.5);
        state.counters["bare_ms"] = Percentile(bare, 0.5);
        state.counters["ratio"] = ratio;
        state.SetLabel(sameDamage ? Verdict(ratio <= 1.5, "within 1.5 times the bare loop that draws where it does")
                                  : Verdict(ratio < 1, "below the bare loop that draws the whole window") +
                                        Format(", {:.2f} times it: what drawing only "
                                               "what changed gains",
                                               ratio));
    }
}

void LargestLevelAgainstBareLoop(benchmark::State& state) {
    LargestLevelBesideBareLoop(state, true);
}

void LargestLevelAgainstWholeWindowLoop(benchmark::State& state) {
    LargestLevelBesideBareLoop(state, false);
}

/// The board game opened from the playroom, with its event running, rolled again and again; the frames in which the
/// board moves are held against the bare loop.
void BoardGameAgainstBareLoop(benchmark::State& state) {
    BenchWindow window;
    if (!window.Gpu()) {
        state.SkipWithError("This needs a window with OpenGL; try xvfb-run.");
        for (auto _ : state) {
        }
    }
    for (auto _ : state) {
        if (!window.Gpu())
            break;
        const auto recorder = std::make_shared<FrameRecorder>(window.Gpu().get());
        TimedGame game(recorder, [](GameRig& rig) {
            rig.Options.Overrides = [](Container& project) {
                project.BindInstance(std::make_shared<EventSwitch>(true));
            };
            const int64_t now = rig.Device().Server().Now().ToUnixTimestamp();
            rig.Device().Server().Handout("SpecialEvents") =
                Json::Array({Json::Object({{"Type", 55},
                                           {"Identifier", 5500},
                                           {"StartedAt", now - 3600},
                                           {"ValidUntil", now + 7 * 24 * 3600},
                                           {"AdditionalData", Json::Object()}})});
        });
        BenchWindow::DrawAsTheWindowDoes(game);
        GameRig& rig = game.Rig();
        rig.Get<UiOrchestrator>().Open(UiBlueprintType::BoardScene);
        rig.Get<UiOrchestrator>().Open(UiBlueprintType::BoardGame);
        if (!AwaitInRealTime(rig, [&] {
                return rig.Get<BoardGameController>().IsOpen() &&
                       !rig.Find("BoardGame/Content/Loading").IsActiveInHierarchy();
            }))
            Fail("the board did not load");
        rig.Seconds(1);
        auto& service = rig.Get<BoardGameEventService>();
        std::vector<double> ours, bare, work, ourDraws, bareDraws;
        for (int round = 0; std::ssize(ours) < MeasuredFrames && round < 20; ++round) {
            rig.Get<BoardGameController>().RollDice(true);
            for (int frame = 0;
                 frame < 20 * TestRig::FramesPerSecond && service.CurrentBoardState() != BoardGameState::None &&
                 std::ssize(ours) < MeasuredFrames;
                 ++frame)
                if (const auto frames = window.PresentBesideBare(game, game.Frame(), *recorder)) {
                    ours.push_back(frames->first);
                    bare.push_back(frames->second);
                    work.push_back(game.CpuMilliseconds());
                    ourDraws.push_back(window.Draws().first);
                    bareDraws.push_back(window.Draws().second);
                }
            // The popups of a filled order or a card are let be; what is timed is the board at play.
            rig.Seconds(2);
        }
        if (ours.empty())
            Fail("the board never moved");
        const double ratio = Percentile(ours, 0.5) / Percentile(bare, 0.5);
        state.counters["frames"] = static_cast<double>(ours.size());
        state.counters["game_ms"] = Percentile(ours, 0.5);
        // Of which the game's own work before it draws and presents: stepping, the scene's list, what changed.
        state.counters["game_work_ms"] = Percentile(work, 0.5);
        state.counters["bare_ms"] = Percentile(bare, 0.5);
        // What each handed to the driver, which noise does not move.
        state.counters["game_draws"] = Percentile(ourDraws, 0.5);
        state.counters["bare_draws"] = Percentile(bareDraws, 0.5);
        state.counters["ratio"] = ratio;
        state.SetLabel(Verdict(ratio <= 1.3, "within 1.3 times the bare loop"));
    }
}

void OpeningWindowsAndLevels(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        GameRig& rig = game.Rig();
        double longest = 0, longestWall = 0;
        std::string slowest;
        int opened = 0;
        const auto watch = [&](std::string_view what, float seconds) {
            for (int frame = 0; frame < static_cast<int>(seconds * TestRig::FramesPerSecond); ++frame) {
                longestWall = std::max(longestWall, game.Frame());
                if (game.CpuMilliseconds() > longest) {
                    longest = game.CpuMilliseconds();
                    slowest = what;
                }
            }
        };
        for (const auto& window : rig.Services().ResolveAll<IWiredController>()) {
            IWiredController* controller = window.get();
            const UiBlueprintType type = controller->BlueprintType();
            if (type == UiBlueprintType::None || controller->IsOpen())
                continue;
            try {
                rig.Get<UiOrchestrator>().Open(type);
                watch(ToString(type), 1.5f);
                opened += controller->IsOpen();
                if (controller->IsOpen())
                    rig.Get<UiOrchestrator>().CloseController(controller);
                rig.Seconds(1);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s would not open: %s\n", ToString(type).c_str(), error.what());
            }
        }
        const int largest = LargestLevelNumber(rig);
        for (const int level : {1, 20, 60, 100, 150, largest}) {
            OpenLevel(rig, level);
            watch(Format("level {}", level), 3);
            ++opened;
        }
        state.counters["opened"] = opened;
        state.counters["longest_ms"] = longest;
        state.counters["longest_wall_ms"] = longestWall;
        state.SetLabel(Verdict(longest < 16, "under 16 ms of processor time") + ", slowest: " + slowest);
    }
}

void IdleMainScreen(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        // A minute on screen, so that the caches of the texts that tick have seen their characters.
        for (int frame = 0; frame < 60 * TestRig::FramesPerSecond; ++frame)
            game.Frame();
        constexpr int Frames = 10 * TestRig::FramesPerSecond;
        std::vector<int> frameEnds;
        frameEnds.reserve(Frames);
        AllocationStacks stacks;
        stacks.Start();
        for (int frame = 0; frame < Frames; ++frame) {
            game.Frame();
            frameEnds.push_back(stacks.Count());
        }
        stacks.Stop();
        const AllocationOwners owners = stacks.Owners();
        // The game's and the engine's, without the server's, which is a thread of its own outside a test.
        std::vector<double> perFrame;
        for (int frame = 0, index = 0; frame < Frames; ++frame) {
            int count = 0;
            for (; index < frameEnds[frame]; ++index)
                count += owners.Kinds[index] != AllocationOwners::OfServer;
            perFrame.push_back(count);
        }
        const double mostInAFrame = std::ranges::max(perFrame);
        state.counters["per_frame"] = static_cast<double>(owners.Engine + owners.Game) / Frames;
        state.counters["median_per_frame"] = Percentile(perFrame, 0.5);
        state.counters["most_in_a_frame"] = mostInAFrame;
        state.counters["engine_per_frame"] = static_cast<double>(owners.Engine) / Frames;
        state.counters["server_per_frame"] = static_cast<double>(owners.Server) / Frames;
        const bool within = owners.Engine == 0 && Percentile(perFrame, 0.5) < 20;
        state.SetLabel(Verdict(within, "none from the engine, under 20 in a frame") +
                       Format(" ({} in the busiest, which saves or talks to the server)", mostInAFrame) +
                       owners.Summary);
    }
}

/// All levels in turn, headless, through the board's taps; and what the campaign's own scenarios take.
void AllLevelsHeadless(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = SteadyClock::now();
        double afterLevel20 = 0;
        {
            Scenario player;
            player.Run("start");
            for (int level = 1; level <= PairtileService::MAX_LEVEL; ++level) {
                player.Run(Format("set-level {}", level));
                player.Run("launch-level");
                player.Run("solve-level");
                // What a test keeps of the telemetry and of the server's requests is no part of the game.
                std::vector<TelemetryJournal::Entry>().swap(player.Get<TelemetryJournal>().Entries);
                player.Device().Server().ForgetRequests();
                player.Device().Server().ForgetTelemetry();
                if (level == 20) {
                    player.Seconds(3);
                    afterLevel20 = HeapMegabytes();
                }
            }
            player.Seconds(3);
            const double afterLevel150 = HeapMegabytes();
            state.counters["heap_after_20_mb"] = afterLevel20;
            state.counters["heap_after_150_mb"] = afterLevel150;
            state.counters["growth_percent"] = (afterLevel150 / afterLevel20 - 1) * 100;
        }
        const double seconds = MillisecondsSince(start) / 1000;
        state.counters["seconds"] = seconds;
        const double growth = state.counters["growth_percent"];

        const auto campaign = SourceFolder() / "tests/scenarios/campaign";
        double scenarioSeconds = 0;
        int failedScenarios = 0;
        for (const auto& file : std::filesystem::exists(campaign) ? std::filesystem::directory_iterator(campaign)
                                                                  : std::filesystem::directory_iterator()) {
            if (file.path().extension() != ".scenario")
                continue;
            const auto begun = SteadyClock::now();
            if (const auto failure = Scenario().Play(file.path())) {
                ++failedScenarios;
                std::fprintf(stderr, "%s failed:\n%s\n", file.path().c_str(), failure->c_str());
            }
            scenarioSeconds += MillisecondsSince(begun) / 1000;
        }
        state.counters["campaign_scenarios_s"] = scenarioSeconds;
        state.SetLabel(Verdict(seconds < 120, "under 2 minutes") + ", " + Verdict(growth <= 10, "heap within 10%") +
                       ", " +
                       Verdict(scenarioSeconds > 0 && failedScenarios == 0 && scenarioSeconds < 180,
                               "the campaign's scenarios under 3 minutes"));
    }
}

void StartToMainScreen(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("This needs a display; try xvfb-run.");
        for (auto _ : state) {
        }
        return;
    }
    const ReturningPlayer player;
    // The bare program uploads the textures that the game's main screen uploaded, of the same sizes.
    const std::string textures = std::filesystem::path(player.Folder()).parent_path() / "textures.txt";
    {
        const ProcessFigures first = StartProcess(
            {ProgramFolder() / "pairtile", "--data-dir", player.Folder(), "--verbose"}, "GAME_LOADED: [SERVER", true);
        std::ofstream file(textures);
        for (const std::string& size : first.Textures)
            file << size << "\n";
        state.counters["textures"] = static_cast<double>(first.Textures.size());
    }
    for (auto _ : state) {
        std::vector<double> bareMs, gameMs, bareMb, gameMb;
        for (int run = 0; run < 5; ++run) {
            const ProcessFigures bare =
                StartProcess({ProgramFolder() / "pairtile-bare-window", "--textures", textures}, "FIRST_FRAME");
            const ProcessFigures game = StartProcess(
                {ProgramFolder() / "pairtile", "--data-dir", player.Folder(), "--verbose"}, "GAME_LOADED: [SERVER");
            bareMs.push_back(bare.Milliseconds);
            bareMb.push_back(bare.ResidentMegabytes);
            gameMs.push_back(game.Milliseconds);
            gameMb.push_back(game.ResidentMegabytes);
        }
        const double ratio = Percentile(gameMs, 0.5) / Percentile(bareMs, 0.5);
        const double aboveBare = Percentile(gameMb, 0.5) - Percentile(bareMb, 0.5);
        state.counters["bare_ms"] = Percentile(bareMs, 0.5);
        state.counters["game_ms"] = Percentile(gameMs, 0.5);
        state.counters["ratio"] = ratio;
        state.counters["bare_mb"] = Percentile(bareMb, 0.5);
        state.counters["game_mb"] = Percentile(gameMb, 0.5);
        state.counters["above_bare_mb"] = aboveBare;
        // The row's budget, as for the busy level's, stands above the goal that the start is held to, which it
        // prints beside it: twice the bare program's first frame.
        // Each run, the bare program's first frame beside the game's main screen, so that a median can be judged.
        std::string runs;
        for (size_t run = 0; run < gameMs.size(); ++run)
            runs += Format("{}{:.0f}/{:.0f}", run ? " " : "", bareMs[run], gameMs[run]);
        state.SetLabel(Verdict(ratio <= 3, "within 3 times the bare first frame") +
                       Format(" (the goal of 2 times {}), ", ratio <= 2 ? "met" : "not met") +
                       Verdict(aboveBare < 100, "under 100 MB above it") +
                       Format("; the runs, bare/game ms: {}", runs));
    }
}

/// The frame in which the loading scene builds the main scene, with the first `Start`s that follow in it, for a
/// returning player, in a fresh game each time: milliseconds of this thread's processor time.
void MainSceneFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> cpu, wall;
        for (int run = 0; run < 15; ++run) {
            GameRig rig;
            rig.Device().Renderer = std::make_shared<FrameRecorder>();
            rig.Reboot();
            rig.Launch();
            const World& world = rig.TheEngine().Get<World>();
            constexpr auto FrameLength = TimeSpan::FromTicks(TimeSpan::TicksPerSecond / TestRig::FramesPerSecond + 1);
            for (const auto start = SteadyClock::now(); !world.FindScene(GameScenes::Main);) {
                if (MillisecondsSince(start) > 60'000)
                    Fail("the main scene was not built");
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                rig.Device().Clock().Advance(FrameLength);
                const auto began = SteadyClock::now();
                const double cpuBegan = ThreadCpuMilliseconds();
                rig.TheEngine().Step(1.0f / TestRig::FramesPerSecond);
                if (world.FindScene(GameScenes::Main)) {
                    cpu.push_back(ThreadCpuMilliseconds() - cpuBegan);
                    wall.push_back(MillisecondsSince(began));
                }
                rig.TheEngine().Draw();
            }
        }
        // The first is the one of a fresh process, as the player's is.
        state.counters["first_ms"] = cpu.front();
        state.counters["median_ms"] = Percentile(cpu, 0.5);
        state.counters["fastest_ms"] = std::ranges::min(cpu);
        state.counters["median_wall_ms"] = Percentile(wall, 0.5);
        // The loading screen stands still for that frame: no longer than three frames of the screen's.
        state.SetLabel(Verdict(cpu.front() < 50, "the first under 50 ms of processor time"));
    }
}

} // namespace

BENCHMARK(StartToMainScreen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MainSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LargestLevelAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LargestLevelAgainstWholeWindowLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LargestLevelGameWork)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BoardGameAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OpeningWindowsAndLevels)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(IdleMainScreen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AllLevelsHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);
