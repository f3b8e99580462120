// A frame of a turning prize wheel, the wheel of fortune's, which the daily spin shares: under 1 ms of the game's own
// processor time at the 99th percentile, as a busy level's frame.
#include "bench/GameBenchParts.h"
#include "game/spinner/wheels/WheelAnimation.h"
#include "game/spinner/wheels/WheelOfFortuneController.h"
#include "ui/windows/UiOrchestrator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace gamebench;

void PrizeWheelFrame(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        GameRig& rig = game.Rig();
        rig.Get<UiOrchestrator>().Open<WheelOfFortuneController>();
        for (int frame = 0; frame < 60; ++frame)
            game.Frame();
        rig.Tap("WheelOfFortune/Spin");
        const auto& wheel = rig.Find("WheelOfFortune/Wheel").RequireComponent<WheelAnimation>();
        std::vector<double> frames, wall;
        for (int frame = 0; frame < 12 * TestRig::FramesPerSecond; ++frame) {
            const bool turning = wheel.IsPlaying();
            const double milliseconds = game.Frame();
            if (turning) {
                frames.push_back(game.CpuMilliseconds());
                wall.push_back(milliseconds);
            }
        }
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["p99_wall_ms"] = Percentile(wall, 0.99);
        state.SetLabel(Verdict(!frames.empty() && Percentile(frames, 0.99) < 1, "p99 under 1 ms of processor time"));
    }
}

} // namespace

BENCHMARK(PrizeWheelFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
