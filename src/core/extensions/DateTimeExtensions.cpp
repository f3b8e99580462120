/*
 * Splits time spans into units and shows them as clock digits or as phrases, which are fetched by
 * key from `FormatWords` and filled with the counts.
 */
#include "core/extensions/DateTimeExtensions.h"

#include "core/text/CompositeFormat.h"
#include "core/text/FormatWords.h"

namespace DateTimeExtensions {
namespace {

std::string InWords(std::string_view key, auto... counts) {
    return CompositeFormat(FormatWords::Get(key), counts...);
}

std::string LargestUnitInWords(TimeSpan span) {
    // Months count as 30 days and weeks as 7, rounded down: 45 days give 1 month, 29 days give 4
    // weeks. `GetBiggestComponent` knows no unit above days, so these checks come first.
    if (span.Days() >= 30)
        return InWords("ShortMonths", span.Days() / 30);
    if (span.Days() >= 7)
        return InWords("ShortWeeks", span.Days() / 7);
    switch (const auto [value, component] = GetBiggestComponent(span); component) {
    case DateTimeComponent::Day: return InWords("ShortDays", value);
    case DateTimeComponent::Hour: return InWords("ShortHours", value);
    case DateTimeComponent::Minute: return InWords("ShortMinutes", value);
    // Also takes `None`, whose value is 0, so a span under a second reads as 0 seconds.
    default: return InWords("ShortSeconds", value);
    }
}

} // namespace

DateTime StartOfWeek(DateTime time, DayOfWeek startOfWeek) {
    // Adding 7 keeps the remainder from going negative: a difference of -1 becomes 6 days back.
    const int daysSince = (static_cast<int>(time.DayOfWeek()) - static_cast<int>(startOfWeek) + 7) % 7;
    return time.AddDays(-daysSince).Date();
}

BiggestComponent GetBiggestComponent(TimeSpan span) {
    using enum DateTimeComponent;
    // Runs from the largest unit down, so the first part of at least 1 is the biggest.
    for (const BiggestComponent part : {BiggestComponent{span.Days(), Day},
                                        {span.Hours(), Hour},
                                        {span.Minutes(), Minute},
                                        {span.Seconds(), Second}}) {
        if (part.Value >= 1)
            return part;
    }
    return {};
}

std::string ToShortTimeString(TimeSpan span) {
    span = ZeroOrMore(span);
    // Hours come from the total ticks, so 1 day and 2 hours show as 26.
    return Format("{:02}:{:02}:{:02}", span.Ticks() / TimeSpan::TicksPerHour, span.Minutes(), span.Seconds());
}

std::string ToShortTimeStringWithDays(TimeSpan span) {
    // Negative spans take this branch too and are raised to zero there.
    if (span.Days() < 1)
        return ToShortTimeString(span);
    return Format("{:02}:{}", span.Days(), ToShortTimeString(span - TimeSpan::FromDays(span.Days())));
}

std::string ToPrettyTimeString(TimeSpan span, bool detailedVersion) {
    if (detailedVersion)
        return LargestUnitInWords(span);
    if (span.Days() < 1)
        return ToPrettySimpleTime(span);
    if (span.Hours() == 0)
        return InWords("ShortDays", span.Days());
    return InWords("ShortDaysDetailed", span.Days(), span.Hours());
}

} // namespace DateTimeExtensions
