/*
 * Represents a duration as one signed count of ticks, usable in constant expressions. Results pass
 * through the private constructor, which clamps them to plus or minus `MaxTicks`; the factories
 * that take a double and the multiplication go through `Scaled` first, which handles rounding and
 * values out of range. Since each step clamps by itself, the order of sums matters near the
 * limits: `MaxValue()` plus a second, minus a second, ends a second below `MaxValue()`.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

/// A length of time in ticks of 100 ns. It saturates at about 12,000 years either way, so no input can overflow it.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan(MaxTicks); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Scaled(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Scaled(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Scaled(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Scaled(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Scaled(count, TicksPerDay); }

    constexpr int64_t Ticks() const { return _ticks; }

    // The parts as a clock shows them: 26 hours are 1 day and 2 hours. A negative span has negative parts.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Only the part below a day, cut toward zero: 90 minutes give 1 here and 1.5 from
    // `TotalHours`.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // The limits are symmetric, so each span has an exact negative.
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    // The span itself serves as the unit, so `unit` in `Scaled` may be negative or zero.
    constexpr TimeSpan operator*(double factor) const { return Scaled(factor, _ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Two spans at the limit add up to 8e18, still below the `int64_t` maximum of about 9.22e18,
    // so a sum can be clamped after it is made.
    static constexpr int64_t MaxTicks = 4'000'000'000'000'000'000;

    constexpr explicit TimeSpan(int64_t ticks) : _ticks(std::clamp(ticks, -MaxTicks, MaxTicks)) {}

    static constexpr TimeSpan Scaled(double count, int64_t unit) {
        const double ticks = count * static_cast<double>(unit);
        // NaN, which differs from itself, becomes zero. Leaving at zero also keeps a huge factor
        // on an empty span away from the integer cast below.
        if (ticks != ticks || ticks == 0)
            return {};
        // Checked before the casts: past this point both the count and the product fit in an
        // `int64_t`. Infinity ends here as well.
        if (ticks >= static_cast<double>(MaxTicks) || ticks <= static_cast<double>(-MaxTicks))
            return TimeSpan(ticks > 0 ? MaxTicks : -MaxTicks);
        // Whole units are multiplied as integers, because a double cannot hold every tick count.
        const auto whole = static_cast<int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        // Adding half a tick away from zero before the cast rounds to the nearest: 3 ticks times
        // 0.5 are 1.5 and give 2, and -3 ticks give -2. For 1.5 seconds, `whole` adds 10,000,000
        // ticks and `rest` 5,000,000.
        return TimeSpan(whole * unit + static_cast<int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    int64_t _ticks = 0;
};
