#include "engine/host/GameWindow.h"

#include "engine/base/Owner.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Lifecycle.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SDL.h>

namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// Needs a display: a window of its own, which the engine's loop runs in.
TEST_F(EngineTest, AWakeEndsTheWaitOfAWindowAsleepAndIsDeliveredOnItsLoopAtOnce) {
    std::unique_ptr<GameWindow> window;
    try {
        window = std::make_unique<GameWindow>("Pacing");
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    FramePacer& pacer = Get<FramePacer>();
    Lifecycle& lifecycle = Get<Lifecycle>();
    const std::thread::id main = std::this_thread::get_id();
    constexpr int Wakes = 8;
    std::vector<Clock::time_point> rung(Wakes);
    std::vector<double> late;
    pacer.Woken.Add(this, [&] {
        EXPECT_EQ(std::this_thread::get_id(), main);
        late.push_back(std::chrono::duration<double, std::milli>(Clock::now() - rung[late.size()]).count());
        if (late.size() == Wakes)
            lifecycle.Quit();
    });
    // Nothing changes on this screen: after half a second the loop rests, a tenth of a second at a time.
    std::thread hub([&] {
        std::this_thread::sleep_for(milliseconds(1000));
        for (Clock::time_point& at : rung) {
            at = Clock::now();
            pacer.Wake();
            std::this_thread::sleep_for(milliseconds(130));
        }
        // Should a wake have gone unheard.
        std::this_thread::sleep_for(milliseconds(300));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    window->Run(TheEngine());
    hub.join();
    ASSERT_EQ(late.size(), size_t{Wakes});
    for (const double milliseconds : late)
        EXPECT_LT(milliseconds, 30);
}

} // namespace
