#include "net/Countdown.h"

#include "core/extensions/DateTimeExtensions.h"

#include <gtest/gtest.h>

namespace {

const DateTime Noon(2026, 12, 29, 12);

std::string Shown(double end, double now) {
    return DateTimeExtensions::ToShortTimeString(Countdown::Left(Noon.AddSeconds(end), Noon.AddSeconds(now)));
}

} // namespace

TEST(CountdownTest, CountsFromTheClocksLastWholeSecondRoundedDown) {
    const struct {
        double End, Now;
        const char* Shown;
    } cases[] = {
        // An end on a whole second reads one second for all of its last, and nothing from the moment it comes.
        {0, -1, "00:00:01"},
        {0, -0.5, "00:00:01"},
        {0, -0.001, "00:00:01"},
        {0, 0, "00:00:00"},
        {0, 0.5, "00:00:00"},
        {0, 30, "00:00:00"},
        // An end within a second counts from that second's start: 12:00:00.4 reads one until 12:00:00.
        {0.4, -1.2, "00:00:02"},
        {0.4, -0.7, "00:00:01"},
        {0.4, -0.001, "00:00:01"},
        {0.4, 0, "00:00:00"},
        {0.4, 0.3, "00:00:00"},
        {0.4, 0.5, "00:00:00"},
        {-0.4, -0.5, "00:00:00"},
        {3600.9, 0.95, "01:00:00"},
        {90061.5, 0.5, "25:01:01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.End, c.Now), c.Shown) << "end " << c.End << ", now " << c.Now;
}

TEST(CountdownTest, CountdownsToAnyEndsTurnTogetherOnTheClocksWholeSeconds) {
    const double ends[] = {5, 5.2, 6.5, 7.99};
    std::vector<std::string> before;
    for (int step = 0; step <= 800; ++step) {
        const double now = step / 100.0;
        std::vector<std::string> shown;
        for (const double end : ends)
            shown.push_back(Shown(end, now));
        if (step > 0 && shown != before)
            EXPECT_EQ(step % 100, 0) << "turned at " << now;
        before = std::move(shown);
    }
}
