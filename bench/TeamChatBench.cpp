// A team chat of 10,000 lines scrolls within the frame budget, and so does a frame in which 50 lines arrive: the
// game's own work in such a frame stays under 16 ms at the 99th percentile.
#include "bench/GameBenchParts.h"
#include "data/Library.h"
#include "economy/Currencies.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "net/ServerTime.h"
#include "net/hub/ConnectionService.h"
#include "net/hub/ServerProcessor.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubSignals.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/section/TeamsController.h"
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

/// The player in the world's largest team, with its chat of 10,000 lines on screen.
SceneObject& OpenBusyChat(TimedGame& game) {
    GameRig& rig = game.Rig();
    rig.Get<Library>().Get<Currencies>()->Tickets = 30;
    bool joined = false;
    rig.Get<ConnectionService>().JoinTeam({.TeamId = Tamers}, [&](auto reply) { joined = reply && reply->Success; });
    if (!AwaitInRealTime(rig, [&] { return joined && rig.Get<TeamsService>().GetMyTeamId() == Tamers; }))
        Fail("the player did not join the team");
    const auto team = rig.Get<TeamsService>().GetMyTeamCache();
    *team->ChatMessages = BusyHistory(*team);
    rig.Get<SignalBus>().Fire<ChatEntriesUpdatedSignals>();
    rig.Get<UiOrchestrator>().GoToSection(3);
    for (int frame = 0; frame < 2 * TestRig::FramesPerSecond; ++frame)
        game.Frame();
    rig.Get<TeamsController>().SwitchTab(TeamsTabType::Chat);
    for (int frame = 0; frame < TestRig::FramesPerSecond; ++frame)
        game.Frame();
    return rig.Find("TabChat/Entries");
}

void ScrollTeamChat(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        const SceneObject& list = OpenBusyChat(game);
        const auto* group = list.GetComponent<ChatEntryGroup>();
        const int newest = group->Offset();
        const auto [frames, wall] = FlickUpAndDown(game, list.WorldRect().Center(), -1);
        state.counters["rows"] = static_cast<double>(group->States.size());
        state.counters["rows_travelled"] = newest - group->Offset();
        state.counters["median_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["p99_wall_ms"] = Percentile(wall, 0.99);
        state.SetLabel(Verdict(group->States.size() > Lines * 9 / 10 && newest - group->Offset() > 10 &&
                                   Percentile(frames, 0.99) < 16,
                               "a chat of 10,000 lines, p99 under 16 ms of processor time"));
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
            Verdict(group->States.size() >= Lines * 9 / 10 + 60 * PushesInAFrame && Percentile(frames, 0.99) < 16,
                    "50 chat lines in one frame, p99 under 16 ms of processor time"));
    }
}

} // namespace

BENCHMARK(ScrollTeamChat)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FiftyChatPushesInAFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
