#pragma once

#include "engine/system/IClock.h"

/// A clock that moves only when told to, for running the game without a screen.
class VirtualClock final : public IClock {
public:
    /// Starts on a Monday at noon unless told otherwise.
    explicit VirtualClock(DateTime now = DateTime(2026, 1, 5, 12)) : _now(now) {}

    DateTime UtcNow() const override { return _now; }
    TimeSpan UtcOffset(DateTime) const override { return _utcOffset; }
    TimeSpan Monotonic() const override { return _elapsed; }

    void Advance(TimeSpan span) {
        _now += span;
        _elapsed += span;
    }
    /// As when the player sets the device's clock: no time passes.
    void SetUtcNow(DateTime now) { _now = now; }
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }

private:
    DateTime _now;
    TimeSpan _utcOffset;
    TimeSpan _elapsed;
};
