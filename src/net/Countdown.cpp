/*
 * Cuts time spans down to whole seconds; the overloads that take an end all pass through the one
 * that takes a span.
 */
#include "net/Countdown.h"

#include "core/time/ServerTime.h"
#include "engine/async/Time.h"

#include <algorithm>
#include <cmath>

int64_t Countdown::Second() {
    return static_cast<int64_t>(std::floor(Time::Now()));
}

TimeSpan Countdown::Left(DateTime end) {
    return Left(end - ServerTime::Now());
}

TimeSpan Countdown::Left(TimeSpan fromNow) {
    // Whole-number division drops the fraction: 4.47 seconds give 4, and -2 is raised to 0 first.
    const int64_t seconds = std::max<int64_t>(fromNow.Ticks(), 0) / TimeSpan::TicksPerSecond;
    return TimeSpan::FromTicks(seconds * TimeSpan::TicksPerSecond);
}

TimeSpan Countdown::Left(DateTime end, DateTime now) {
    return Left(end - now);
}
