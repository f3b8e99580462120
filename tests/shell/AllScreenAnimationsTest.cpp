#include "shell/animations/AllScreenAnimationsController.h"

#include "economy/kinds/SpinResultType.h"
#include "engine/di/SignalBus.h"
#include "tests/support/GameTest.h"
#include "ui/anim/AnimationSignals.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Ends = std::vector<std::string>;

/// A spin's animation and a reward's burst that overlap end each as itself: the spin's end is heard as the spin's, and
/// the burst's as the burst's, in whichever order they come.
TEST_F(GameTest, ASpinsAnimationAndARewardsBurstBesideItEachEndAsThemselves) {
    AllScreenAnimationsController& animations = Get<AllScreenAnimationsController>();
    Ends ends;
    Get<SignalBus>().Subscribe<SpinAnimationSignal>(this, [&](const SpinAnimationSignal& signal) {
        if (!signal.Started)
            ends.emplace_back("spin");
    });
    Get<SignalBus>().Subscribe<CustomAnimationDoneSignal>(this, [&](const CustomAnimationDoneSignal& signal) {
        for (const CustomAnimationType type : signal.AnimationsDone)
            ends.emplace_back(ToString(type));
    });
    struct Case {
        SpinResultType Spin;
        /// Frames from the spin's animation to the burst; negative, from the burst to the spin's animation.
        int BurstAfter;
        Ends Expected;
    };
    const Case cases[] = {
        {SpinResultType::Raid, 18, {"spin", "Puzzle"}},
        {SpinResultType::Raid, -36, {"Puzzle", "spin"}},
        {SpinResultType::Shields, 18, {"spin", "Puzzle"}},
        {SpinResultType::Energy, 18, {"spin", "Puzzle"}},
    };
    for (const Case& row : cases) {
        ends.clear();
        const std::function<void()> spin = [&] { animations.SetAnimation(row.Spin, true); };
        const std::function<void()> burst = [&] { animations.PlayPuzzleAnimation(1, true); };
        (row.BurstAfter >= 0 ? spin : burst)();
        Frames(std::abs(row.BurstAfter));
        (row.BurstAfter >= 0 ? burst : spin)();
        EXPECT_TRUE(RunUntil([&] { return ends.size() >= 2 && !animations.IsAnimationInProgress(); }, 5))
            << ToString(row.Spin) << " " << row.BurstAfter;
        EXPECT_EQ(ends, row.Expected) << ToString(row.Spin) << " " << row.BurstAfter;
    }
    Get<SignalBus>().Unsubscribe<SpinAnimationSignal>(this);
    Get<SignalBus>().Unsubscribe<CustomAnimationDoneSignal>(this);
}

} // namespace
