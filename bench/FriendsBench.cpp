// A friends list of 500 scrolls within the frame budget: the game's own work in a frame of the scroll stays under
// 16 ms at the 99th percentile.
#include "bench/GameBenchParts.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "server/Backend.h"
#include "social/friends/MeUserData.h"
#include "social/friends/provider/TlFriendProvider.h"
#include "social/friends/window/MyFriendsController.h"
#include "social/friends/window/MyFriendsWindow.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace gamebench;

constexpr int Friends = 500;

/// Friends who came after the player, with tickets from many to few.
void MakeFriends(GameRig& rig) {
    TestServer& server = rig.Device().Server();
    const std::string me = rig.Get<Library>().Get<MeUserData>()->UserId();
    for (int index = 0; index < Friends; ++index)
        server.AskFirstPlayer(server.Newcomer(Format("Friend{}", index + 1)));
    server.Change([&](server::Backend& backend) {
        backend.Store.Query("UPDATE friend_links SET accepted = 1 WHERE to_id = ?", {me});
    });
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
        const auto [frames, wall] = FlickUpAndDown(game, middle);
        state.counters["rows"] = static_cast<double>(list->States.size());
        state.counters["median_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["p99_wall_ms"] = Percentile(wall, 0.99);
        state.SetLabel(Verdict(list->States.size() > Friends && Percentile(frames, 0.99) < 16,
                               "500 friends, p99 under 16 ms of processor time"));
    }
}

} // namespace

BENCHMARK(ScrollFriendsList)->Unit(benchmark::kMillisecond)->Iterations(1);
