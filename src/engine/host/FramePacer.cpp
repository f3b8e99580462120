#include "engine/host/FramePacer.h"

#include "engine/base/Faults.h"

void FramePacer::Wake() {
    // Until the next delivery one ring is enough.
    if (_woken.exchange(true))
        return;
    const std::lock_guard lock(_lock);
    if (_waiting.Ring)
        _waiting.Ring();
    _rung.notify_one();
}

bool FramePacer::WaitUntil(Clock::time_point until, bool endsAtEvent) {
    for (;;) {
        // Cleared before the delivery: a wake during it rings again.
        if (_woken.exchange(false))
            Faults::Guard([this] { Woken.Invoke(); });
        if (Clock::now() >= until)
            return false;
        if (endsAtEvent && _waiting.Wait) {
            if (_waiting.Wait(until))
                return true;
            continue;
        }
        std::unique_lock lock(_lock);
        _rung.wait_until(lock, until, [this] { return _woken.load(); });
    }
}

void FramePacer::SetWaiting(Waiting waiting) {
    const std::lock_guard lock(_lock);
    _waiting = std::move(waiting);
}
