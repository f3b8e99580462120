#pragma once

#include "engine/system/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment, counted in ticks of 100 ns since 0001-01-01 UTC, and saturating there and at the end of 9999.
/// The default is that first moment, which stands for "no date".
///
/// A local time also knows its offset from UTC. The offset decides what the calendar and the clock show (`Date`,
/// `Hour`, ...); ticks, comparisons and differences ignore it, so local and UTC times mix safely.
class DateTime {
public:
    constexpr DateTime() = default;
    /// A UTC time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(621'355'968'000'000'000); }
    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime time;
        time._ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
        return time;
    }
    static constexpr DateTime FromUnixTimestamp(int64_t seconds) {
        return UnixEpoch().AddSeconds(static_cast<double>(seconds));
    }
    /// ISO 8601: a date, optionally with a time and a zone. Without a zone it is UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    /// Whole seconds, truncated toward zero.
    constexpr int64_t ToUnixTimestamp() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond; }
    /// ISO 8601 in UTC, such as "2026-03-01T09:30:00Z", with a fraction only when there is one.
    std::string ToIsoString() const;

    /// The same moment as seen in a zone that is `utcOffset` ahead of UTC.
    constexpr DateTime InZone(TimeSpan utcOffset) const {
        DateTime time = *this;
        time._utcOffset = utcOffset;
        return time;
    }
    constexpr DateTime ToUniversalTime() const { return InZone({}); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the other month lacks becomes its last day.
    DateTime AddMonths(int count) const;

    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()).InZone(_utcOffset); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The time since 0001-01-01 on this zone's calendar.
    TimeSpan Shown() const { return *this + _utcOffset - MinValue(); }

    int64_t _ticks = 0;
    TimeSpan _utcOffset;
};
