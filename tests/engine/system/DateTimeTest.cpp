/*
 * Checks the parsing, tick arithmetic and local time of DateTime against fixed values, using a
 * clock that is set by hand.
 */
#include "engine/system/VirtualClock.h"

#include <gmock/gmock.h>

TEST(DateTime, ParsesIsoTextAndNothingElse) {
    // An offset is subtracted to reach UTC: 01:30 at +02:00 becomes 23:30 the day before. Fraction
    // digits beyond the seventh are cut off, since rounding the last case up would pass the year
    // 9999.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00Z"},
        {" 2026-03-01 09:30 ", "2026-03-01T09:30:00Z"},
        {"2026-03-01T01:30:15.25+02:00", "2026-02-28T23:30:15.2500000Z"},
        {"9999-12-31T23:59:59.999999999Z", "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [text, iso] : cases)
        EXPECT_EQ(DateTime::Parse(text).value().ToIsoString(), iso);
    for (const char* text : {"", "2023-02-29", "2026-13-01", "2026-1-1", "2026-01-01T24:00", "2026-01-01T10:00x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, UnixSecondsAreExactAndArithmeticSaturates) {
    for (const int64_t seconds : {0L, -5L, 1'700'000'001L, 253'402'300'799L})
        EXPECT_EQ(DateTime::FromUnixTimestamp(seconds).Ticks() - DateTime::UnixEpoch().Ticks(), seconds * 10'000'000);
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimestamp(INT64_MAX) + TimeSpan::MaxValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime().AddDays(-1e300), DateTime::MinValue());
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan::Zero());
}

TEST(DateTime, ALocalTimeShowsItsOwnCalendarButIsTheSameMoment) {
    VirtualClock clock(DateTime(2026, 1, 4, 23));
    clock.SetUtcOffset(TimeSpan::FromHours(2));
    const DateTime local = clock.LocalNow();
    EXPECT_EQ(local, clock.UtcNow());
    EXPECT_EQ(std::tuple(local.Day(), local.Hour(), local.DayOfWeek()), std::tuple(5, 1, DayOfWeek::Monday));
    // Local midnight of the 5th, two hours ahead of UTC, is 22:00 UTC on the 4th; equality
    // compares moments, not calendars.
    EXPECT_EQ(local.Date(), DateTime(2026, 1, 4, 22));
}
