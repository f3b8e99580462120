/*
 * Reads and writes ISO 8601 times and derives calendar fields from a count of ticks. The parser
 * collects fields through a reader that remembers any mismatch, so validity is checked once at the
 * end, before a date is built. Calendar fields come from the time shown in the value's zone, while
 * the text output goes through UTC.
 */
#include "engine/system/DateTime.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"

#include <chrono>

namespace {

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

std::chrono::year_month_day CalendarDay(TimeSpan shown) {
    return FirstDay + std::chrono::days(shown.Days());
}

/// Takes the pieces of an ISO 8601 text off its front. After one mismatch the whole text is invalid.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : _rest(text) {}

    bool IsValidAndDone() const { return _valid && _rest.empty(); }

    bool Skip(std::string_view anyOf) {
        const bool found = Sees(anyOf);
        _rest.remove_prefix(found);
        return found;
    }

    // Takes exactly `digits` digits, then one character of `after` if that is given. A failure
    // only clears `_valid`, so the returned number means nothing until `IsValidAndDone` has been
    // asked.
    int Number(int digits, int min, int max, std::string_view after = {}) {
        int value = 0;
        for (; digits > 0 && Sees(Digits); --digits)
            value = value * 10 + TakeDigit();
        _valid &= digits == 0 && value >= min && value <= max && (after.empty() || Skip(after));
        return value;
    }

    TimeSpan TimeOfDay() {
        const int hour = Number(2, 0, 23, ":");
        const int minute = Number(2, 0, 59);
        const int second = Skip(":") ? Number(2, 0, 59) : 0;
        int64_t ticks = ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
        if (Skip(".")) {
            // The first digit counts tenths: ".25" adds 2 * 1,000,000 + 5 * 100,000 ticks. After
            // seven digits `unit` is 0, so further ones are consumed without effect.
            for (int64_t unit = TimeSpan::TicksPerSecond / 10; Sees(Digits); unit /= 10)
                ticks += TakeDigit() * unit;
        }
        return TimeSpan::FromTicks(ticks);
    }

    TimeSpan UtcOffset() {
        // Looked at before `Skip` consumes it, and applied to hours and minutes together: "-03:30"
        // is -210 minutes.
        const int sign = Sees("-") ? -1 : 1;
        if (Skip("Zz") || !Skip("+-"))
            return {};
        const int hours = Number(2, 0, 14);
        const int minutes = Skip(":") || Sees(Digits) ? Number(2, 0, 59) : 0;
        return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    }

private:
    static constexpr std::string_view Digits = "0123456789";

    bool Sees(std::string_view anyOf) const { return !_rest.empty() && anyOf.find(_rest.front()) != anyOf.npos; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _valid = true;
};

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Only the month's first day goes through the calendar; `day` is added as a count, so 31 April
    // becomes 1 May. The month must be from 1 to 12.
    const auto days = std::chrono::sys_days(std::chrono::year(year) / month / 1) - FirstDay;
    const double seconds = hour * 3600.0 + minute * 60.0 + second;
    *this = MinValue().AddDays(static_cast<double>(days.count() + day - 1)).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoReader reader(Trim(text));
    const int year = reader.Number(4, 1, 9999, "-");
    const int month = reader.Number(2, 1, 12, "-");
    const int day = reader.Number(2, 1, 31);
    TimeSpan sinceMidnight;
    if (reader.Skip("Tt ")) {
        sinceMidnight = reader.TimeOfDay();
        // The text gives local time, so the offset is taken away: 09:30+02:00 is 07:30 UTC. The
        // offset itself is not kept in the result.
        sinceMidnight -= reader.UtcOffset();
    }
    // Catches days that the month lacks, such as 30 February, which the constructor would roll
    // over into March.
    if (!reader.IsValidAndDone() || !(std::chrono::year(year) / month / day).ok())
        return std::nullopt;
    return DateTime(year, month, day) + sinceMidnight;
}

std::string DateTime::ToIsoString() const {
    const DateTime utc = ToUniversalTime();
    const int64_t fraction = _ticks % TimeSpan::TicksPerSecond;
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second(), fraction ? Format(".{:07}", fraction) : "");
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(Shown()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(Shown()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(Shown()).day()));
}

int DateTime::DayOfYear() const {
    return Shown().Days() - DateTime(Year(), 1, 1).Shown().Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The first day of the calendar is a Monday.
    return static_cast<::DayOfWeek>((Shown().Days() + 1) % 7);
}

TimeSpan DateTime::TimeOfDay() const {
    // The remainder cannot be negative, since adding the offset saturates at the first moment.
    return TimeSpan::FromTicks(Shown().Ticks() % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int count) const {
    constexpr int EveryMonth = 12 * 10'000;
    const auto day = CalendarDay(Shown());
    // The clamp keeps the year within what `std::chrono::year` can hold; 120,000 months already
    // pass either end of the calendar, where `AddDays` saturates.
    const auto moved = day + std::chrono::months(std::clamp(count, -EveryMonth, EveryMonth));
    // 31 January plus one month is no valid date and becomes 28 or 29 February. Adding the
    // difference in days keeps the time of day and the offset.
    const std::chrono::sys_days target = moved.ok() ? moved : moved.year() / moved.month() / std::chrono::last;
    return AddDays(static_cast<double>((target - std::chrono::sys_days(day)).count()));
}
