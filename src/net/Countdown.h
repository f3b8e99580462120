#pragma once

#include "engine/system/DateTime.h"

#include <cstdint>

/// The time left as countdowns show it: the span from now to the end with its fraction of a second cut off, and never
/// below zero. 26 hours 3 minutes 4.47 seconds read "26:03:04"; the last second before an end reads "00:00:00".
namespace Countdown {

/// The whole seconds of the engine's running time. A view that sets its text only when this changes redraws once a
/// second.
int64_t Second();
TimeSpan Left(DateTime end);
/// For a time left measured from the game clock's `Now`, as `end - ServerTime::Now()` is.
TimeSpan Left(TimeSpan fromNow);
/// The rule itself, for a given now.
TimeSpan Left(DateTime end, DateTime now);

} // namespace Countdown
