#pragma once

#include "engine/system/DateTime.h"

/// The device's clock. The player can set it, so the game's own timers follow the server's time instead.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far the device's time zone is ahead of UTC at that moment.
    virtual TimeSpan UtcOffset(DateTime moment) const = 0;
    /// The real time since the clock was made. It never jumps.
    virtual TimeSpan Monotonic() const = 0;

    DateTime ToLocalTime(DateTime moment) const { return moment.InZone(UtcOffset(moment)); }
    DateTime LocalNow() const { return ToLocalTime(UtcNow()); }
};
