// The realtime hub against its budget, with the whole game on the real network and a real pairtile-server:
// - a push's way from the socket to its signal on the main thread, with frames at 60 per second paced as the window's
//   loop paces them, whose wait a push ends: within 20 ms at the 99th percentile;
// - a frame that finds 100 pushes queued: under 16 ms of the game's own work;
// - a player's profile read while one player floods the chat, one device opens 500 hub connections, 20 messages of
//   15 MiB stay unfinished and a team mate stops reading: within 100 ms at the 99th percentile, and the server's memory
//   under 100 MB.
#include "bench/GameBenchParts.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "engine/host/FramePacer.h"
#include "engine/json/Json.h"
#include "engine/net/HubConnection.h"
#include "engine/net/NetworkTransport.h"
#include "engine/net/WebSocketTransport.h"
#include "net/hub/ConnectionService.h"
#include "net/signals/TeamHubSignals.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "tests/support/HubAttack.h"
#include "tests/support/HubPlayers.h"
#include "tests/support/TempFolder.h"

#include <thread>

#include <benchmark/benchmark.h>

namespace {

using namespace gamebench;

/// The game connected to its hub, in one team with a mate who connects from the same process.
class HubGame {
public:
    HubGame() {
        _rig.Device().Transport = std::make_shared<NetworkTransport>();
        _rig.Device().HubTransport = _transport;
        _rig.Options.ServerUrl = _server.Url();
        _rig.Reboot();
        _rig.Launch();
        if (!AwaitInRealTime(_rig, [this] { return _rig.IsLoaded() && _rig.Get<ConnectionService>().HasConnection(); }))
            Fail("the game did not connect to its hub");

        const std::string me = _rig.Get<Library>().Get<MeUserData>()->UserId();
        server::Database store(_database);
        const std::string secret = HubPlayers::Add(store, "mate", "mate-device", 1);
        HubPlayers::Seat(store, me, 1);
        _mate = std::make_unique<HubConnection>(*_transport,
                                                HubConnection::Options{.Url = _server.Url() + "/ws/realtime",
                                                                       .Headers = {{"X-Spinner-UserId", "mate"},
                                                                                   {"X-Spinner-MpId-2", "mate-device"},
                                                                                   {"X-Spinner-Secret", secret}}});
        const Async<> start = _mate->Start();
        if (!AwaitInRealTime(_rig, [&] { return start.IsDone(); }) || _mate->State() != HubConnectionState::Connected)
            Fail("the mate did not connect");

        auto& signals = _rig.Get<SignalBus>();
        // The world's own players talk on their clock too, and each new plea closes the one before it with a push of
        // its own: only the mate's lines and new pleas are counted.
        signals.Subscribe<OnChatMessageUpdateSignal>(
            &_listener, [this](const OnChatMessageUpdateSignal& signal) { Hear(signal.ChatData.UserId == "mate"); });
        signals.Subscribe<OnPleadUpdateSignal>(&_listener, [this](const OnPleadUpdateSignal& signal) {
            Hear(signal.PleadData.RequesterUserId == "mate" && !signal.PleadData.Deleted);
        });
    }

    GameRig& Rig() { return _rig; }
    HubConnection& Mate() { return *_mate; }

    /// One frame on the real clock, at most one sixtieth of a second after the one before, and the wait for it as the
    /// window's loop waits: what the hub hands over meanwhile reaches its signal at once.
    void PacedFrame() {
        _rig.Get<FramePacer>().WaitUntil(_nextFrame);
        _nextFrame = SteadyClock::now() + std::chrono::microseconds(1'000'000 / TestRig::FramesPerSecond);
        _rig.Frames();
    }

    int Heard = 0;
    /// When the last of those was heard.
    SteadyClock::time_point HeardAt;

private:
    void Hear(bool counts) {
        if (!counts)
            return;
        ++Heard;
        HeardAt = SteadyClock::now();
    }

    TempFolder _folder;
    std::string _database = _folder / "server/pairtile.db";
    /// The mate stands in for a whole team, so its calls are not held to one device's rate.
    server::LocalServer _server{_database,
                                server::LocalServer::Loopback,
                                0,
                                server::HttpListener::DefaultConnections,
                                {.MessagesPerSecond = 1e6, .MessageBurst = 1e6}};
    std::shared_ptr<WebSocketTransport> _transport = std::make_shared<WebSocketTransport>();
    GameRig _rig;
    std::unique_ptr<HubConnection> _mate;
    Owner _listener;
    SteadyClock::time_point _nextFrame = SteadyClock::now();
};

/// Milliseconds from the moment the mate's line leaves its socket, through the server, to the signal on the game's
/// main thread. Paced, the line leaves at any moment of a frame's sixtieth of a second; unpaced, frames follow one
/// another at once, which leaves the road itself.
std::vector<double> PushLatencies(HubGame& game, bool paced) {
    std::vector<double> latencies;
    for (int push = 0; push < 200; ++push) {
        if (paced)
            std::this_thread::sleep_for(std::chrono::microseconds(push * 7919 % 16'667));
        const int heard = game.Heard;
        const auto sent = SteadyClock::now();
        game.Mate().Invoke("SendChat", Json::Object({{"message", Format("Line {}", push)}}));
        while (game.Heard == heard) {
            if (MillisecondsSince(sent) > 5'000)
                Fail("a push did not arrive");
            if (paced)
                game.PacedFrame();
            else
                game.Rig().Frames();
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(game.HeardAt - sent).count());
        game.PacedFrame();
    }
    return latencies;
}

void PushToSignal(benchmark::State& state) {
    HubGame game;
    for (auto _ : state) {
        const std::vector<double> paced = PushLatencies(game, true);
        const std::vector<double> unpaced = PushLatencies(game, false);
        const double p99 = Percentile(paced, 0.99);
        state.counters["median_ms"] = Percentile(paced, 0.5);
        state.counters["p99_ms"] = p99;
        state.counters["unpaced_median_ms"] = Percentile(unpaced, 0.5);
        state.counters["unpaced_p99_ms"] = Percentile(unpaced, 0.99);
        state.SetLabel(Verdict(p99 < 20, "within 20 ms at the 99th percentile"));
    }
}

/// A frame that drains 100 pushes, half of them pleas that the footer hears, beside an idle one.
void FrameWithHundredPushes(benchmark::State& state) {
    HubGame game;
    for (auto _ : state) {
        std::vector<double> idle, busy;
        for (int round = 0; round < 5; ++round) {
            for (int frame = 0; frame < 10; ++frame) {
                const double began = ThreadCpuMilliseconds();
                game.Rig().Frames();
                idle.push_back(ThreadCpuMilliseconds() - began);
            }
            const int heard = game.Heard;
            for (int push = 0; push < 50; ++push) {
                game.Mate().Invoke("SendChat", Json::Object({{"message", Format("Line {}", push)}}));
                game.Mate().Invoke("Plead", Json::Object({{"targetAmount", 5}}));
            }
            // Long enough for every push to be queued, and no frame runs meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const double began = ThreadCpuMilliseconds();
            game.Rig().Frames();
            busy.push_back(ThreadCpuMilliseconds() - began);
            if (game.Heard - heard != 100)
                Fail("the frame heard {} pushes, not 100", game.Heard - heard);
            game.Rig().Seconds(1);
        }
        const double worst = std::ranges::max(busy);
        state.counters["idle_ms"] = Percentile(idle, 0.5);
        state.counters["hundred_pushes_ms"] = Percentile(busy, 0.5);
        state.counters["worst_ms"] = worst;
        state.SetLabel(Verdict(worst < 16, "under 16 ms of the game's own work"));
    }
}

void ProfileReadUnderHubAttack(benchmark::State& state) {
    TempFolder folder;
    const std::string database = folder / "server/pairtile.db";
    const server::LocalServer local(database);
    const HubAttack::Scale scale;
    const HubAttack::Secrets secrets = HubAttack::Prepare(database, scale);
    for (auto _ : state) {
        const HubAttack::Figures figures = HubAttack::Run(local.Port(), secrets, scale);
        state.counters["quiet_p99_ms"] = figures.QuietP99Milliseconds;
        state.counters["p99_ms"] = figures.P99Milliseconds;
        state.counters["failed_reads"] = static_cast<double>(figures.FailedReads);
        state.counters["memory_mb"] = figures.MemoryMegabytes;
        state.counters["flood_lines_per_minute"] = figures.FloodLinesPerMinute;
        state.counters["crowd_taken"] = static_cast<double>(figures.CrowdTaken);
        state.counters["unfinished_ended"] = static_cast<double>(figures.UnfinishedEnded);
        state.counters["stopped_reader_ended"] = figures.StoppedReaderEnded;
        state.SetLabel(
            Verdict(figures.P99Milliseconds < 100 && figures.MemoryMegabytes < 100 && figures.FailedReads == 0,
                    "a profile read within 100 ms at the 99th percentile, and under 100 MB"));
    }
}

} // namespace

BENCHMARK(PushToSignal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FrameWithHundredPushes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ProfileReadUnderHubAttack)->Unit(benchmark::kMillisecond)->Iterations(1);
