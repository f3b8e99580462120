/*
 * Reads the wall clock for dates and the steady clock for elapsed time, turning both into ticks.
 */
#include "engine/system/SystemClock.h"

#include <ctime>

namespace {

TimeSpan ToTimeSpan(std::chrono::nanoseconds duration) {
    // A tick is 100 ns; the remainder is dropped.
    return TimeSpan::FromTicks(duration.count() / 100);
}

} // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + ToTimeSpan(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::UtcOffset(DateTime moment) const {
    const std::time_t seconds = moment.ToUnixTimestamp();
    std::tm local{};
    // A moment that cannot be converted counts as UTC.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

TimeSpan SystemClock::Monotonic() const {
    return ToTimeSpan(std::chrono::steady_clock::now() - _start);
}
