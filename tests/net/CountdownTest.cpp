/*
 * Checks that Countdown::Left gives the time to an end in whole seconds, and zero once it has
 * passed.
 */
#include "net/Countdown.h"

#include "core/extensions/DateTimeExtensions.h"

#include <gtest/gtest.h>

namespace {

const DateTime Noon(2026, 12, 29, 12);

// Both values are seconds from Noon: an end of 0.4 and a now of -0.7 lie 1.1 apart and read
// 00:00:01.
std::string Shown(double end, double now) {
    return DateTimeExtensions::ToShortTimeString(Countdown::Left(Noon.AddSeconds(end), Noon.AddSeconds(now)));
}

} // namespace

TEST(CountdownTest, ReadsTheSpanToTheEndWithItsFractionCutOffAndNeverBelowZero) {
    // Hours run on past a day: 93784 seconds are 26 hours, 3 minutes and 4 seconds.
    const struct {
        double End, Now;
        const char* Shown;
    } cases[] = {
        {0, -1, "00:00:01"},
        {0, -0.999, "00:00:00"},
        {0, -0.5, "00:00:00"},
        {0, 0, "00:00:00"},
        {0, 30, "00:00:00"},
        // Neither the end's nor the clock's fraction of a second counts on its own: only the span between them.
        {0.4, -1.2, "00:00:01"},
        {0.4, -0.7, "00:00:01"},
        {0.4, -0.5, "00:00:00"},
        {3600.9, 0.95, "00:59:59"},
        {3600.9, 0.85, "01:00:00"},
        {93784.47, 0, "26:03:04"},
        {93784.47 + 0.6, 0.6, "26:03:04"},
        {90061.5, 0.5, "25:01:01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.End, c.Now), c.Shown) << "end " << c.End << ", now " << c.Now;
    EXPECT_EQ(Countdown::Left(TimeSpan::FromSeconds(-3)), TimeSpan::Zero());
    // 59.999 seconds give 59, not 60.
    EXPECT_EQ(Countdown::Left(TimeSpan::FromMilliseconds(59999)), TimeSpan::FromSeconds(59));
}
