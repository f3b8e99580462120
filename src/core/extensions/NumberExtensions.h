#pragma once

#include "core/math/Rounding.h"

#include <concepts>
#include <string>
#include <string_view>

/// Numbers as the player sees them. The point is always '.', and ',' always groups.
namespace NumberExtensions {

struct Suffixes {
    std::string Billion;
    std::string Million;
    std::string Thousand;

    /// "B", "M" and "k" in the player's language.
    static Suffixes Localized();
};

/// "1,005,020". Negative numbers and those below `showAbove` are not grouped.
std::string PrettyString(int64_t number, int64_t showAbove = 1000);
std::string PrettyString(std::floating_point auto number) {
    return PrettyString(RoundToLong(number));
}

/// "12.5M", or "12.50M" with `multiDecimal`. The fraction is cut off, and is shown unless the number is whole in its
/// unit: 1,050 gives "1.0k".
std::string ShortForm(int64_t number, const Suffixes& suffixes, bool multiDecimal = false,
                      std::string_view spaceAfterNumber = {});
std::string ShortForm(int64_t number, bool multiDecimal = false, std::string_view spaceAfterNumber = {});

/// The same, rounded and without trailing zeros: 1,550 gives "1.6k".
std::string RoundShortForm(int64_t number, const Suffixes& suffixes, int roundDigits,
                           std::string_view spaceAfterNumber = {});
std::string RoundShortForm(int64_t number, int roundDigits, std::string_view spaceAfterNumber = {});

/// A coin reward: grouped below a million and then as "1.5 million"; with `simple`, always the short form.
std::string CalculateReward(int64_t reward, bool simple = false);

/// To a multiple of `nearestNumber`. With `onlyUp`, an amount that does not exceed it is left alone.
int64_t RoundToNearest(int64_t amount, int64_t nearestNumber, bool onlyUp = false);

/// Also accepts a currency sign, a sign at the end, and parentheses for a negative number.
double ParseAsDouble(std::string_view text, double defaultValue = 0);
float ParseAsFloat(std::string_view text, float defaultValue = 0);

bool IsValidEmail(std::string_view text);

} // namespace NumberExtensions
