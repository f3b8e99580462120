/*
 * Makes the `Wait` values that a coroutine awaits, and hands one to the current `Scheduler` when
 * it suspends. Making a wait registers nothing: that happens only once it is awaited.
 */
#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Format.h"

// Reached only when `await_ready` was false, so a cancelled token, or a condition that already
// holds, needs no engine.
void Wait::Schedule(AsyncState& waiter) {
    Scheduler* scheduler = Scheduler::Current();
    if (!scheduler)
        Fail("A coroutine waits for a frame, but no engine is running");
    scheduler->Add(waiter, *this);
}

Wait NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Wait DelayFrames(int frames, CancellationToken token) {
    return {Wait::Kind::Frames, static_cast<double>(frames), {}, std::move(token)};
}

Wait Delay(double seconds, CancellationToken token) {
    return {Wait::Kind::GameTime, seconds, {}, std::move(token)};
}

Wait DelayUnscaled(double seconds, CancellationToken token) {
    return {Wait::Kind::RealTime, seconds, {}, std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {Wait::Kind::Condition, 0, std::move(condition), std::move(token)};
}

Wait EndOfFrame(CancellationToken token) {
    return {Wait::Kind::EndOfFrame, 0, {}, std::move(token)};
}
