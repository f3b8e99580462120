#include "net/Countdown.h"

#include "net/ServerTime.h"

#include <algorithm>

namespace {

int64_t WholeSeconds(int64_t ticks) {
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    return ticks % TimeSpan::TicksPerSecond < 0 ? seconds - 1 : seconds;
}

} // namespace

int64_t Countdown::Second() {
    return ServerTime::Now().ToUnixTimestamp();
}

TimeSpan Countdown::Left(DateTime end) {
    return Left(end, ServerTime::Now());
}

TimeSpan Countdown::Left(TimeSpan fromNow) {
    const DateTime now = ServerTime::Now();
    return Left(now + fromNow, now);
}

TimeSpan Countdown::Left(DateTime end, DateTime now) {
    const int64_t seconds = WholeSeconds(end.Ticks()) - WholeSeconds(now.Ticks());
    return TimeSpan::FromTicks(std::max<int64_t>(seconds, 0) * TimeSpan::TicksPerSecond);
}
