// The teams section with a chat of 10,000 lines:
// - flicked through, a frame stays within the frame budget of the game's own work, and drawn and presented for real
//   within 1.5 times a bare SDL loop that draws the same quads;
// - a frame in which 50 lines arrive from the hub takes under 2 ms of the game's own work at the 99th percentile;
// - an hour of a busy chat on screen, on the virtual clock, leaves the heap flat.
#include "bench/GameBenchParts.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/render/GpuRenderer.h"
#include "engine/scene/SceneObject.h"
#include "net/hub/ServerProcessor.h"
#include "net/signals/TeamHubSignals.h"
#include "net/telemetry/TelemetryJournal.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/section/TeamsController.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestServer.h"
#include "ui/windows/IWiredController.h"
#include "ui/windows/UiOrchestrator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace gamebench;

constexpr int Lines = 10'000;
constexpr int PushesInAFrame = 50;
constexpr int64_t Tamers = 101;

/// Lines long and short from the team's members, with a plea among every fifty.
std::vector<ChatMessageEntry> BusyHistory(const TeamsData& team) {
    std::vector<ChatMessageEntry> history;
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    for (int index = 0; index < Lines; ++index) {
        const TeamMemberData& member = (*team.Members)[static_cast<size_t>(index) % team.Members->size()];
        ChatMessageEntry line{.Id = index + 1, .Time = now - (Lines - index) * 30, .UserId = member.UserData->UserId()};
        if (index % 50 == 7) {
            line.Type = ChatMessageType::Plead;
            line.Progress = index % 4;
            line.Target = 5;
        } else {
            line.Type = ChatMessageType::Message;
            line.Message = index % 3 == 0 ? Format("Line {} of a long day at the tiles, with a story that needs two "
                                                   "lines or even three to tell it all",
                                                   index)
                                          : Format("Line {}", index);
        }
        history.push_back(std::move(line));
    }
    return history;
}

/// Closes whatever opened over the section, as the player would tap it away: the leader's welcome, the team
/// tournament's announcement. Done once nothing new has opened for two seconds.
void CloseGreetings(TimedGame& game, const std::vector<UiBlueprintType>& before) {
    GameRig& rig = game.Rig();
    for (int frame = 0, quiet = 0; quiet < 2 * TestRig::FramesPerSecond; ++frame, ++quiet) {
        if (frame > 30 * TestRig::FramesPerSecond)
            Fail("windows kept opening over the teams section");
        for (const auto& controller : rig.Services().ResolveAll<IWiredController>()) {
            if (controller->IsOpen() && controller->BlueprintType() != UiBlueprintType::Teams &&
                std::ranges::find(before, controller->BlueprintType()) == before.end()) {
                rig.Get<UiOrchestrator>().CloseController(controller.get());
                quiet = 0;
            }
        }
        game.Frame();
    }
}

/// The player in the world's largest team, with its chat of 10,000 lines on screen and nothing over it.
SceneObject& OpenBusyChat(TimedGame& game) {
    GameRig& rig = game.Rig();
    const std::vector<UiBlueprintType> before = rig.OpenWindows();
    rig.Get<Library>().Get<Currencies>()->Tickets = 30;
    bool joined = false;
    rig.Get<TeamHubCalls>().JoinTeam({.TeamId = Tamers}, [&](auto reply) { joined = reply && reply->Success; });
    if (!AwaitInRealTime(rig, [&] { return joined && rig.Get<TeamsService>().GetMyTeamId() == Tamers; }))
        Fail("the player did not join the team");
    rig.Get<UiOrchestrator>().GoToSection(3);
    CloseGreetings(game, before);
    // Joining fetches the team's history from the server, which replaces whatever the cache held; the long chat
    // goes in once that answer has landed, as if the server had sent it.
    const auto team = rig.Get<TeamsService>().GetMyTeamCache();
    *team->ChatMessages = BusyHistory(*team);
    rig.Get<SignalBus>().Fire<ChatEntriesUpdatedSignals>();
    rig.Tap("TabButtonChat");
    for (int frame = 0; frame < TestRig::FramesPerSecond; ++frame)
        game.Frame();
    SceneObject& list = rig.Find("TabChat/Entries");
    if (!list.IsActiveInHierarchy())
        Fail("the chat is not on screen");
    if (list.GetComponent<ChatEntryGroup>()->States.size() < Lines * 9 / 10)
        Fail("the chat does not hold its 10,000 lines");
    return list;
}

/// How far back from the newest line a flick of the chat took the player, in lines; held against the budget.
struct ChatScroll {
    const ChatEntryGroup& Group;
    int Newest = Group.Offset();
    int Deepest = 0;

    void Follow() { Deepest = std::max(Deepest, Newest - Group.Offset()); }
    /// A chat of 10,000 lines that the flicks really moved through.
    bool Scrolled() const { return Group.States.size() >= Lines && Deepest > 10; }
};

/// The game's own work in the frames of a flick, and whether the chat moved.
void ScrollTeamChat(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        const SceneObject& list = OpenBusyChat(game);
        ChatScroll scroll{*list.GetComponent<ChatEntryGroup>()};
        const auto [frames, wall] =
            FlickUpAndDown(game, list.WorldRect().Center(), -1, [&](double) { scroll.Follow(); });
        state.counters["rows"] = static_cast<double>(scroll.Group.States.size());
        state.counters["rows_travelled"] = scroll.Deepest;
        state.counters["median_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["p99_wall_ms"] = Percentile(wall, 0.99);
        state.SetLabel(Verdict(scroll.Scrolled() && Percentile(frames, 0.99) < 16,
                               "a chat of 10,000 lines scrolls, p99 under 16 ms of processor time"));
    }
}

/// The frames of the same flicks drawn and presented for real, each beside a bare SDL loop that draws its quads.
void ScrollTeamChatAgainstBareLoop(benchmark::State& state) {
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
        const SceneObject& list = OpenBusyChat(game);
        ChatScroll scroll{*list.GetComponent<ChatEntryGroup>()};
        std::vector<double> ours, bare, ourDraws, bareDraws;
        BenchWindow::DrawAsTheWindowDoes(game);
        FlickUpAndDown(game, list.WorldRect().Center(), -1, [&](double milliseconds) {
            scroll.Follow();
            if (const auto frames = window.PresentBesideBare(game, milliseconds, *recorder)) {
                ours.push_back(frames->first);
                bare.push_back(frames->second);
                ourDraws.push_back(window.Draws().first);
                bareDraws.push_back(window.Draws().second);
            }
        });
        const double ratio = Percentile(ours, 0.5) / Percentile(bare, 0.5);
        state.counters["rows_travelled"] = scroll.Deepest;
        state.counters["game_ms"] = Percentile(ours, 0.5);
        state.counters["bare_ms"] = Percentile(bare, 0.5);
        state.counters["ratio"] = ratio;
        state.counters["drawn_frames"] = static_cast<double>(ours.size());
        // What each handed to the driver, which noise does not move.
        state.counters["game_draws"] = Percentile(ourDraws, 0.5);
        state.counters["bare_draws"] = Percentile(bareDraws, 0.5);
        state.counters["p99_ratio"] = Percentile(ours, 0.99) / Percentile(bare, 0.99);
        state.SetLabel(Verdict(scroll.Scrolled() && ratio <= 1.5, "the chat scrolls within 1.5 times the bare loop"));
    }
}

void FiftyChatPushesInAFrame(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        GameRig& rig = game.Rig();
        const SceneObject& list = OpenBusyChat(game);
        const auto team = rig.Get<TeamsService>().GetMyTeamCache();
        const std::string mate = team->Members->front().UserData->UserId();
        std::vector<double> frames;
        int64_t id = Lines;
        for (int round = 0; round < 60; ++round) {
            // As the hub's thread hands them over: the frame's own tick turns them into signals.
            for (int push = 0; push < PushesInAFrame; ++push) {
                ChatUpdatedRequest line{.Id = ++id,
                                        .Time = ServerTime::Now().ToUnixTimestamp(),
                                        .UserId = mate,
                                        .Message = Format("Push {} of a busy minute", id)};
                rig.Get<ServerProcessor>().AddToServerCommands(
                    [&rig, line] { rig.Get<SignalBus>().Fire(OnChatMessageUpdateSignal{line}); });
            }
            game.Frame();
            frames.push_back(game.CpuMilliseconds());
            for (int quiet = 0; quiet < 5; ++quiet)
                game.Frame();
        }
        const auto* group = list.GetComponent<ChatEntryGroup>();
        state.counters["rows"] = static_cast<double>(group->States.size());
        state.counters["median_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.SetLabel(
            Verdict(group->States.size() >= Lines * 9 / 10 + 60 * PushesInAFrame && Percentile(frames, 0.99) < 2,
                    "50 chat lines in one frame, p99 under 2 ms of processor time"));
    }
}

/// The team's mates chat away for an hour, a line every five seconds through the hub, on the virtual clock and with
/// the chat on screen and every frame drawn. The heap after the hour is held against the heap after its first ten
/// minutes: flat is within 5%, what the lines themselves hold included.
void HourOfChat(benchmark::State& state) {
    for (auto _ : state) {
        Scenario player;
        player.Device().Renderer = std::make_shared<FrameRecorder>();
        player.Reboot();
        player.FrameWatch = [](double) {};
        // With a renderer the pictures are decoded away from the frame, in real time, which the scenario's own wait
        // for the loading, counted in game time, does not allow for.
        const auto start = [&player] {
            player.Launch();
            if (!AwaitInRealTime(player, [&player] { return player.IsLoaded(); }))
                Fail("the game did not load");
            player.Frames();
        };
        start();
        for (const char* line : {"give Tickets 30", "join-team \"Tile Tamers\""})
            player.Run(line);
        player.Quit();
        start();
        for (const char* line : {"wait-hub", "go-section 3", "wait-section 3", "wait-window TeamTournamentHype",
                                 "tap TeamTournamentHype/Ok", "wait-no-window TeamTournamentHype", "tap TabButtonChat"})
            player.Run(line);
        const auto& chat = player.Find("TabChat/Entries").RequireComponent<ChatEntryGroup>();
        double afterTen = 0;
        size_t linesAfterTen = 0;
        for (int minute = 1; minute <= 60; ++minute) {
            for (int line = 0; line < 12; ++line) {
                player.Run(Format("mate-says \"Minute {}, line {}: still at the tiles, and loving it\"", minute, line));
                player.Seconds(5);
            }
            // What a test keeps of the telemetry and of the server's requests is no part of the game.
            std::vector<TelemetryJournal::Entry>().swap(player.Get<TelemetryJournal>().Entries);
            player.Device().Server().ForgetRequests();
            player.Device().Server().ForgetTelemetry();
            if (minute == 10) {
                afterTen = HeapMegabytes();
                linesAfterTen = chat.States.size();
            }
        }
        const double afterHour = HeapMegabytes();
        const double growth = (afterHour / afterTen - 1) * 100;
        const auto heard = static_cast<double>(chat.States.size() - linesAfterTen);
        state.counters["lines_heard"] = heard;
        state.counters["heap_after_10_min_mb"] = afterTen;
        state.counters["heap_after_hour_mb"] = afterHour;
        state.counters["growth_percent"] = growth;
        state.counters["kb_per_line"] = heard > 0 ? (afterHour - afterTen) * 1024 / heard : 0;
        state.SetLabel(Verdict(heard >= 50 * 12 && growth <= 5,
                               "the heap after an hour of chat within 5% of that after ten minutes"));
    }
}

} // namespace

BENCHMARK(ScrollTeamChat)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ScrollTeamChatAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FiftyChatPushesInAFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HourOfChat)->Unit(benchmark::kMillisecond)->Iterations(1);
