/*
 * Checks how numbers, durations, patterns and loosely written text are turned into strings and
 * back. The fixture supplies a small word table, and the formatters are called without it although
 * its words appear in their results. Most cases are tables of input and expected text, chosen
 * where rounding, carrying or a missing part changes the outcome. The last fixture switches the
 * process to a decimal comma and requires the same output as before, so its setup and teardown
 * must undo each other.
 */
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/extensions/RandomExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/serialization/Csv.h"
#include "core/text/CompositeFormat.h"
#include "core/text/FormatWords.h"
#include "tests/support/TempFolder.h"

#include <clocale>

#include <gmock/gmock.h>

namespace {

class Formatting : public testing::Test {
    // GoogleTest builds a new fixture for each test, so the words are in place before the body
    // runs and last until it ends.
    FormatWords _words{[](std::string_view key) {
        static const std::map<std::string_view, std::string> texts{{"K", "K"},
                                                                   {"M", "m"},
                                                                   {"B", "b"},
                                                                   {"MillionCoins", "Million"},
                                                                   {"BillionCoins", "Billion"},
                                                                   {"ShortMonths", "{0}mo"},
                                                                   {"ShortWeeks", "{0}w"},
                                                                   {"ShortDays", "{0}d"},
                                                                   {"ShortHours", "{0}h"},
                                                                   {"ShortMinutes", "{0}m"},
                                                                   {"ShortSeconds", "{0}s"},
                                                                   {"ShortDaysDetailed", "{0}d {1}h"}};
        // A key that is not in the table makes at() throw, so a formatter that asks for a new word
        // needs an entry here.
        return texts.at(key);
    }};
};

TEST_F(Formatting, Numbers) {
    using namespace NumberExtensions;
    struct Case {
        int64_t Number;
        std::string Grouped, Short, TwoDecimals, Rounded, Reward;
    };
    // The short forms cut off digits while the rounded one rounds: 1550 gives 1.5k and 1.6k. The
    // unit is chosen before rounding, so 999,999 becomes 1000k and not 1M. A half goes to the even
    // digit, which turns 1.05 million into 1M. Negative amounts stay plain, and rewards keep
    // grouped digits below a million. The suffixes k, M and B differ in case from the table's K, m
    // and b.
    const Case cases[] = {
        {-5000, "-5000", "-5000", "-5000", "-5000", "-5000"},
        {999, "999", "999", "999", "999", "999"},
        {1000, "1,000", "1k", "1k", "1k", "1,000"},
        {1550, "1,550", "1.5k", "1.55k", "1.6k", "1,550"},
        {999'999, "999,999", "999.9k", "999.99k", "1000k", "999,999"},
        {1'050'000, "1,050,000", "1.0M", "1.05M", "1M", "1.0 Million"},
        {1'999'999'999, "1,999,999,999", "1.9B", "1.99B", "2B", "1.9 Billion"},
    };
    for (const auto& [n, grouped, brief, twoDecimals, rounded, reward] : cases) {
        EXPECT_EQ(
            std::tuple(PrettyString(n), ShortForm(n), ShortForm(n, true), RoundShortForm(n, 1), CalculateReward(n)),
            std::tie(grouped, brief, twoDecimals, rounded, reward));
    }
}

TEST_F(Formatting, Durations) {
    using namespace DateTimeExtensions;
    struct Case {
        double Hours;
        std::string Clock, WithDays, Pretty, Detailed;
    };
    // The clock lets hours run past 24, while the second column splits off days: 76 hours are 3 ×
    // 24 + 4, hence 03:04:00:00. The last column, despite its name, keeps just the largest unit,
    // so 2.25 hours read 2h and 13 days read 1w. A negative span counts as zero. Writing 59.0
    // avoids an integer division that would give 0.
    const Case cases[] = {
        {-1, "00:00:00", "00:00:00", "00:00:00", "0s"},       {59.0 / 3600, "00:00:59", "00:00:59", "00:00:59", "59s"},
        {0.5, "00:30:00", "00:30:00", "00:30:00", "30m"},     {2.25, "02:15:00", "02:15:00", "02:15:00", "2h"},
        {76, "76:00:00", "03:04:00:00", "3d 4h", "3d"},       {13 * 24, "312:00:00", "13:00:00:00", "13d", "1w"},
        {45 * 24, "1080:00:00", "45:00:00:00", "45d", "1mo"},
    };
    for (const auto& [hours, clock, withDays, pretty, detailed] : cases) {
        const auto span = TimeSpan::FromHours(hours);
        EXPECT_EQ(std::tuple(ToShortTimeString(span), ToShortTimeStringWithDays(span), ToPrettyTimeString(span),
                             ToPrettyTimeString(span, true)),
                  std::tie(clock, withDays, pretty, detailed));
    }
    // The 5th is a Monday and starts its own week; Sunday the 11th still belongs to it. The time
    // of day is dropped.
    for (const int day : {5, 7, 11})
        EXPECT_EQ(StartOfWeek(DateTime(2026, 1, day, 15, 30), DayOfWeek::Monday), DateTime(2026, 1, 5));
}

TEST_F(Formatting, ABrokenPatternStaysReadable) {
    // Inserted text is not scanned again, so the argument {0} survives as it is. Doubled braces
    // become single ones, and a placeholder without an argument, or one that is malformed or
    // unclosed, is copied unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"{1}{0}, {0}", "{0}7, 7"}, {"{{{0}}} {{0}}", "{7} {0}"}, {"{2} {x} {} {-1} } {0", "{2} {x} {} {-1} } {0"}};
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(CompositeFormat(pattern, 7, "{0}"), text);
}

TEST_F(Formatting, HalvesRoundToEven) {
    // Values beyond the int range are clamped, as 1e30 shows, instead of overflowing in the cast.
    EXPECT_EQ(std::tuple(RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e30)),
              std::tuple(0, 2, -2, INT32_MAX));
    EXPECT_EQ(NumberExtensions::PrettyString(1000.5f), "1,000");
    // 12.5 hundreds go to 12 and 13.5 to 14. By the same rule 50 would become 0, but with the
    // third argument set it comes back as 50.
    EXPECT_EQ(NumberExtensions::RoundToNearest(1250, 100), 1200);
    EXPECT_EQ(NumberExtensions::RoundToNearest(1350, 100), 1400);
    EXPECT_EQ(NumberExtensions::RoundToNearest(50, 100, true), 50);
    // Two leading digits are kept: 125,000 is 12.5 ten-thousands and goes to 12, 135,000 goes to
    // 14. 999 carries over to 1000, and the sign does not change the rounding.
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 0}, {45, 45}, {999, 1000}, {125'000, 120'000}, {135'000, 140'000}, {-135'000, -140'000}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(RandomExtensions::RoundLargeNumber(amount, 2), rounded);
}

TEST_F(Formatting, ReadingLooseText) {
    EXPECT_EQ(RandomExtensions::TryParseVersionNumber("1.12.3"), 22003);
    // The empty part between the dots does not stop the parse, and the result shows the digits 2,
    // 5, 1 and 7 in order, including the one in brackets. A version with just two parts gives no
    // result.
    EXPECT_EQ(RandomExtensions::TryParseVersionNumber("2..5.1 (build 7)", "ios"), 2517);
    EXPECT_FALSE(RandomExtensions::TryParseVersionNumber("1.2"));
    // Brackets mean a negative amount, as in bookkeeping; the currency sign and the grouping comma
    // are skipped.
    EXPECT_EQ(NumberExtensions::ParseAsDouble("($1,200.5)"), -1200.5);
    EXPECT_EQ(NumberExtensions::ParseAsDouble("1.2.3", 9), 9);
    // The length counts characters, not bytes: é takes two bytes in UTF-8, so a cut after three
    // bytes would split the text wrongly.
    EXPECT_EQ(StringExtensions::Capitalize(StringExtensions::TruncateLongString("éléphant", 3)), "Élé");

    for (const char* address : {"a.b-c@mail.example.org", "zoë@[10.0.0.1]"})
        EXPECT_TRUE(NumberExtensions::IsValidEmail(address)) << address;
    // The million letters make sure that a very long text is answered with false and does not
    // exhaust the stack or throw.
    for (const std::string& address : {std::string("a@b"), std::string("a b@c.de"), std::string(1'000'000, 'a')})
        EXPECT_FALSE(NumberExtensions::IsValidEmail(address));
}

/// Sets a German locale, for C and C++, which is compiled on the spot because few machines have it installed.
class CommaLocale : public Formatting {
protected:
    void SetUp() override {
        ASSERT_EQ(std::system(Format("localedef -i de_DE -f ISO-8859-1 '{}'", _folder / "de_DE").c_str()), 0);
        // glibc looks for compiled locales in LOCPATH, so it must be set before setlocale is
        // called.
        setenv("LOCPATH", _folder.Path().c_str(), 1);
        // A locale built from a single facet has no name, so it cannot be relied on to switch the
        // C library too; setlocale does that next. The locale owns the facet and deletes it.
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
        ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE"));
        // Without this check the test could pass under a point locale and prove nothing. A failed
        // assertion here skips the test body, but TearDown still runs.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        // The classic locale has a name, so this call resets the C library's locale as well.
        std::locale::global(std::locale::classic());
        unsetenv("LOCPATH");
    }

private:
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    TempFolder _folder;
};

TEST_F(CommaLocale, ChangesNothing) {
    const std::string text = R"([{"a":1234.5,"b":"0.25"}])";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.ToText(), text);
    // A parser that follows the locale would stop at the point and read 0.
    EXPECT_EQ(json[0]["b"].TryFloat(), 0.25f);
    EXPECT_EQ(Csv::Write(json.Items(), ';'), "a;b\n1234.5;0.25\n");
    EXPECT_EQ(NumberExtensions::ParseAsDouble("1,234.5"), 1234.5);
    EXPECT_EQ(CompositeFormat("{0} {1} {2}", 1.5, NumberExtensions::RoundShortForm(1550, 1),
                              NumberExtensions::PrettyString(1234567)),
              "1.5 1.6k 1,234,567");
}

} // namespace
