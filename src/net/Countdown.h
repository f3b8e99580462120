#pragma once

#include "engine/system/DateTime.h"

#include <cstdint>

/// The time left as countdowns show it. Every countdown on screen turns to its next second in the same frame, the
/// one in which the game clock (`ServerTime`) passes a whole second, so that three of them cost one redraw a second.
///
/// Each reads the time left as it stood when the clock last passed a whole second, rounded down, and never below
/// zero: it holds its text until the next whole second, when every countdown turns. An end on a whole second, as the
/// server's are, reads "00:00:01" for all of its last second and "00:00:00" from the moment it comes; an end at
/// 12:00:00.4 reads "00:00:01" until the clock's 12:00:00, then "00:00:00". So no countdown shows time left once its
/// end has come, nor two countdowns to one end different times.
namespace Countdown {

/// The game clock's last whole second, in Unix seconds. A view that sets its text only when this changes turns with
/// all the others.
int64_t Second();
TimeSpan Left(DateTime end);
/// For a time left measured from the game clock's `Now`, as `end - ServerTime::Now()` is.
TimeSpan Left(TimeSpan fromNow);
/// The rule itself, for a given now.
TimeSpan Left(DateTime end, DateTime now);

} // namespace Countdown
