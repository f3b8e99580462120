/*
 * Adds up frame deltas until they reach `seconds`; with zero or less it steps once, without
 * waiting.
 */
#include "engine/async/EachFrame.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"

Async<> EachFrame(const Owner& owner, float seconds, std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        step(elapsed);
        co_await NextFrame();
    }
    step(seconds);
}
