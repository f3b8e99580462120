#pragma once

#include "engine/system/DateTime.h"

enum class DateTimeComponent { None, Second, Minute, Hour, Day };

/// Durations as the player sees them. A timer that has run out shows as zero, never as a negative time.
/// Unix seconds convert through `DateTime` itself.
namespace DateTimeExtensions {

struct BiggestComponent {
    int Value = 0;
    DateTimeComponent Component = DateTimeComponent::None;
};

/// Unix seconds in which anything below 1 means no date.
constexpr DateTime ToDateTime(int64_t seconds) {
    return seconds < 1 ? DateTime::MinValue() : DateTime::FromUnixTimestamp(seconds);
}
constexpr TimeSpan ZeroOrMore(TimeSpan span) {
    return std::max(span, TimeSpan::Zero());
}
/// The midnight that began the latest such weekday.
DateTime StartOfWeek(DateTime time, DayOfWeek startOfWeek);

/// `None` for less than a second.
BiggestComponent GetBiggestComponent(TimeSpan span);

/// "26:03:04"
std::string ToShortTimeString(TimeSpan span);
/// "01:02:03:04", or "02:03:04" under a day.
std::string ToShortTimeStringWithDays(TimeSpan span);
inline std::string ToPrettySimpleTime(TimeSpan span) {
    return ToShortTimeString(span);
}
/// Days and hours in words, or a clock under a day. The detailed version names only the largest unit, up to months.
std::string ToPrettyTimeString(TimeSpan span, bool detailedVersion = false);

} // namespace DateTimeExtensions
