#pragma once

#include "engine/base/Event.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

/// Where a loop waits between its frames on the real clock. What another thread hands to the main thread meanwhile
/// ends the wait (`Wake`): it is delivered at once, and the wait goes on until the frame is due, so that no frame
/// comes early for it. The hub's pushes come so.
///
///     pacer.Woken.Add(this, [this] { Drain(); });          // main thread: what delivers what was handed over
///     queue.Push(message); pacer.Wake();                    // any thread
///     pacer.WaitUntil(frameBegan + frameLength);            // the loop, after a frame
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// How the host waits where its own events end the wait too, as the player's input ends a window's rest.
    struct Waiting {
        /// Waits until `until` at most, and less for a `Ring` or for an event of the host's own, which it handles:
        /// true then.
        std::function<bool(Clock::time_point until)> Wait;
        /// From any thread: ends the host's wait under way, or else its next one.
        std::function<void()> Ring;
    };

    /// Heard on the main thread each time a wake is delivered.
    Event<> Woken;

    /// From any thread, once something has been handed over to the main thread. Wakes before a delivery are one.
    void Wake();
    /// Main thread: returns at `until`, delivering each wake meanwhile, and one that came before the wait as it
    /// begins. With `endsAtEvent` the host waits, and an event of its own ends the wait sooner: true then. Without,
    /// the host's events wait for the frame.
    bool WaitUntil(Clock::time_point until, bool endsAtEvent = false);
    /// Main thread: the host's way of waiting. Without one only a wake ends a wait.
    void SetWaiting(Waiting waiting);

private:
    std::atomic<bool> _woken = false;
    /// Guards `_waiting` against a `Ring` from another thread, and is what `_rung` waits with.
    std::mutex _lock;
    std::condition_variable _rung;
    Waiting _waiting;
};
