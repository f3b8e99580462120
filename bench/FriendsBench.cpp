// A friends list of 500 scrolls within the frame budget: the game's own work in a frame of the scroll stays under
// 16 ms at the 99th percentile.
#include "bench/GameBenchParts.h"
#include "engine/scene/SceneObject.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/window/MyFriendsController.h"
#include "social/friends/window/MyFriendsWindow.h"
#include "ui/windows/UiOrchestrator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace gamebench;

constexpr int Friends = 500;

/// Friends who came after the player, with tickets from many to few.
void MakeFriends(GameRig& rig) {
    AddAcceptedFriends(rig, Friends);
    rig.Get<TlFriendProvider>().UpdateFriendsListFromServer();
    rig.Seconds(2);
}

void ScrollFriendsList(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        GameRig& rig = game.Rig();
        MakeFriends(rig);
        rig.Get<UiOrchestrator>().Open<MyFriendsController>();
        for (int frame = 0; frame < 2 * TestRig::FramesPerSecond; ++frame)
            game.Frame();
        const auto* list = rig.Find("MyFriends").GetComponentInChildren<FriendEntryViewGroup>();
        const Vec2 middle = list->Object().WorldRect().Center();
        const ScrollTimes times = FlickUpAndDown(game, middle);
        CountScroll(state, times, list->States.size());
        state.SetLabel(Verdict(list->States.size() > Friends && Percentile(times.Cpu, 0.99) < 16,
                               "500 friends, p99 under 16 ms of processor time"));
    }
}

} // namespace

BENCHMARK(ScrollFriendsList)->Unit(benchmark::kMillisecond)->Iterations(1);
