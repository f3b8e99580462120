// A gifts window of 200 friends scrolls within the frame budget: the game's own work in a frame of the scroll stays
// under 16 ms at the 99th percentile. Half the friends have sent a gift, so the rows mix claims and sends.
#include "bench/GameBenchParts.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/scene/SceneObject.h"
#include "net/profile/DataLoader.h"
#include "server/Backend.h"
#include "social/friends/gifts/GiftsController.h"
#include "social/friends/gifts/GiftsWindow.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace gamebench;

constexpr int GiftingFriends = 200;

/// Friends who came after the player, every other one with a gift of lives that waits.
void MakeGiftingFriends(GameRig& rig) {
    AddAcceptedFriends(rig, GiftingFriends);
    const std::string me = rig.Get<Library>().Get<MeUserData>()->UserId();
    rig.Device().Server().Change([&](server::Backend& backend) {
        backend.Store.Query(R"(INSERT INTO gifts (from_id, to_id, type, pieces, received_at)
                               SELECT from_id, to_id, 2, '[]', ? FROM friend_links WHERE to_id = ? AND rowid % 2 = 0)",
                            {backend.Now, me});
    });
    rig.Get<DataLoader>().Sync(SyncType::Full, true);
    rig.Seconds(2);
}

void ScrollGiftsWindow(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(std::make_shared<FrameRecorder>());
        GameRig& rig = game.Rig();
        MakeGiftingFriends(rig);
        rig.Get<UiOrchestrator>().Open<GiftsController>();
        for (int frame = 0; frame < 2 * TestRig::FramesPerSecond; ++frame)
            game.Frame();
        const auto* list = rig.Find("Gifts").GetComponentInChildren<GiftsGroupView>();
        const Vec2 middle = list->Object().WorldRect().Center();
        const ScrollTimes times = FlickUpAndDown(game, middle);
        CountScroll(state, times, list->States.size());
        state.SetLabel(Verdict(list->States.size() == GiftingFriends && Percentile(times.Cpu, 0.99) < 16,
                               "200 friends, p99 under 16 ms of processor time"));
    }
}

} // namespace

BENCHMARK(ScrollGiftsWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
