// The spins at work: 1,000 spins generated in batches and dealt through the provider, as the slot machine would deal
// them, with their start and landing signalled. The budget: a spin dealt in under 1 ms, a small share of the frame in
// which it is asked for, though a spin is dealt only once in seconds.
#include "bench/GameBenchParts.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/SignalBus.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/GameRig.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Spins = 1000;

void ThousandSpinsThroughTheProvider(benchmark::State& state) {
    GameRig game;
    game.Options.Overrides = [](Container& project) {
        project.BindInstance(std::make_shared<MainMechanicSettings>(MechanicType::Spinner));
    };
    game.Start();
    auto& dealer = game.Get<SlotSpinResultDealer>();
    auto& signals = game.Get<SignalBus>();
    const auto stats = game.Get<Library>().Get<GameStats>();
    const auto wallet = game.Get<Library>().Get<Currencies>();
    stats->TotalSpins = SlotSpinResultDealer::TutorialEndSpin;
    wallet->Energy = Spins;
    int dealt = 0;
    double milliseconds = 0;
    for (auto _ : state) {
        const double began = gamebench::ThreadCpuMilliseconds();
        for (int spin = 0; spin < Spins; ++spin) {
            const auto next = dealer.GetNext();
            if (!next)
                break;
            signals.Fire(SpinSignal{});
            signals.Fire(SpinExecuted{*next});
            ++dealt;
        }
        milliseconds += gamebench::ThreadCpuMilliseconds() - began;
    }
    if (dealt != Spins * static_cast<int>(state.iterations()))
        state.SkipWithError("The provider ran out of spins");
    state.counters["spins"] = dealt;
    state.SetLabel(gamebench::Verdict(dealt > 0 && milliseconds / dealt < 1, "under 1 ms a spin"));
}
BENCHMARK(ThousandSpinsThroughTheProvider)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
