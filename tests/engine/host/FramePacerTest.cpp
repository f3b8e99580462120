/*
 * Checks how a wait on the main thread reacts to wakes from other threads and to a host's own
 * events. Host supplies the Wait and Ring callbacks as a window would, Later acts from a second
 * thread after a delay, and Deliveries records when Woken fired. Lower time bounds are strict,
 * while upper ones leave room for a slow machine.
 */
#include "engine/host/FramePacer.h"

#include "engine/base/Owner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Waits as a window does: its own events end a wait, and so does a ring.
class Host {
public:
    // Both callbacks hold this Host by address, so it must stay alive and in place for as long as
    // the pacer may call them.
    FramePacer::Waiting Waiting() {
        return {.Wait =
                    [this](Clock::time_point until) {
                        std::unique_lock lock(_lock);
                        // The predicate reads the counts under the lock, so a ring or event that
                        // came before the wait ends it at once instead of being lost.
                        _changed.wait_until(lock, until, [this] { return _events + _rings > 0; });
                        // An event goes first and is used up alone; a ring that came with it stays
                        // counted for the next wait.
                        if (_events > 0)
                            return --_events, true;
                        // A time-out gets here too, with no ring counted, and the maximum keeps
                        // the count from falling below zero.
                        _rings = std::max(_rings - 1, 0);
                        return false;
                    },
                .Ring = [this] { Add(_rings); }};
    }
    void Post() { Add(_events); }

private:
    void Add(int& count) {
        {
            const std::lock_guard lock(_lock);
            ++count;
        }
        _changed.notify_one();
    }

    std::mutex _lock;
    std::condition_variable _changed;
    int _events = 0;
    int _rings = 0;
};

/// Runs `action` on a thread of its own after `delay`.
class Later {
public:
    Later(milliseconds delay, std::function<void()> action)
        : _thread([delay, action = std::move(action)] {
              std::this_thread::sleep_for(delay);
              action();
          }) {}
    // Joining here means the action has finished before any local declared ahead of this object
    // goes away, so it may capture them by reference.
    ~Later() { _thread.join(); }

private:
    std::thread _thread;
};

/// What a pacer delivered, and when, in milliseconds from `Begin`.
struct Deliveries {
    explicit Deliveries(FramePacer& pacer) {
        pacer.Woken.Add(&Listener, [this] {
            EXPECT_EQ(std::this_thread::get_id(), Main);
            At.push_back(MillisecondsSince(Begin));
        });
    }

    Owner Listener;
    // Taken as the object is built, so it must be built on the thread that will wait.
    const std::thread::id Main = std::this_thread::get_id();
    const Clock::time_point Begin = Clock::now();
    std::vector<double> At;
};

TEST(FramePacer, AWakeFromAnotherThreadIsDeliveredOnTheMainThreadAtOnceAndTheWaitLastsUntilItsEnd) {
    struct Case {
        const char* Name;
        bool Hosted;
        bool EndsAtEvent;
    };
    for (const Case& wait : {Case{"a frame's, without a host", false, false}, Case{"a frame's", true, false},
                             Case{"a rest, in the host's wait", true, true}}) {
        SCOPED_TRACE(wait.Name);
        FramePacer pacer;
        Host host;
        if (wait.Hosted)
            pacer.SetWaiting(host.Waiting());
        Deliveries deliveries(pacer);
        double waited = 0;
        {
            const Later hub(milliseconds(30), [&] { pacer.Wake(); });
            // A wake is no event: even a wait that ends at events runs its full 400 ms and returns
            // false.
            EXPECT_FALSE(pacer.WaitUntil(deliveries.Begin + milliseconds(400), wait.EndsAtEvent));
            waited = MillisecondsSince(deliveries.Begin);
        }
        EXPECT_GE(waited, 400);
        ASSERT_EQ(deliveries.At.size(), 1u);
        EXPECT_GE(deliveries.At[0], 30);
        EXPECT_LT(deliveries.At[0], 200);
    }
}

TEST(FramePacer, WakesBeforeTheWaitAreOneDeliveryAsItBeginsAndAWakeDuringADeliveryIsAnother) {
    FramePacer pacer;
    Deliveries deliveries(pacer);
    for (int push = 0; push < 3; ++push)
        pacer.Wake();
    // Added after the recording listener, so the first delivery is already counted when this runs.
    // It wakes only at a count of one, or the deliveries would go on without end.
    pacer.Woken.Add(&deliveries.Listener, [&] {
        if (deliveries.At.size() == 1)
            pacer.Wake();
    });
    pacer.WaitUntil(deliveries.Begin + milliseconds(100));
    ASSERT_EQ(deliveries.At.size(), 2u);
    EXPECT_LT(deliveries.At[1], 50);
    EXPECT_GE(MillisecondsSince(deliveries.Begin), 100);
}

TEST(FramePacer, TheHostsOwnEventEndsOnlyAWaitThatAsksForIt) {
    for (const bool endsAtEvent : {false, true}) {
        SCOPED_TRACE(endsAtEvent ? "a rest, which input ends" : "a frame's wait, which input does not");
        FramePacer pacer;
        Host host;
        pacer.SetWaiting(host.Waiting());
        Deliveries deliveries(pacer);
        bool ended = false;
        double waited = 0;
        {
            const Later player(milliseconds(30), [&] { host.Post(); });
            ended = pacer.WaitUntil(deliveries.Begin + milliseconds(400), endsAtEvent);
            waited = MillisecondsSince(deliveries.Begin);
        }
        EXPECT_EQ(ended, endsAtEvent);
        if (endsAtEvent)
            EXPECT_LT(waited, 200);
        else
            EXPECT_GE(waited, 400);
        EXPECT_TRUE(deliveries.At.empty());
    }
}

} // namespace
