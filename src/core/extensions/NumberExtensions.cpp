#include "core/extensions/NumberExtensions.h"

#include "core/extensions/StringExtensions.h"
#include "core/text/FormatWords.h"
#include "core/text/Regex.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"

namespace NumberExtensions {
namespace {

constexpr int64_t Thousand = 1000;
constexpr int64_t Million = 1'000'000;
constexpr int64_t Billion = 1'000'000'000;

struct Magnitude {
    int64_t Unit;
    std::string_view Suffix;
};

Magnitude MagnitudeOf(int64_t number, const Suffixes& suffixes) {
    if (number >= Billion)
        return {Billion, suffixes.Billion};
    if (number >= Million)
        return {Million, suffixes.Million};
    return {Thousand, suffixes.Thousand};
}

} // namespace

Suffixes Suffixes::Localized() {
    return {StringExtensions::ToUpper(FormatWords::Get("B")), StringExtensions::ToUpper(FormatWords::Get("M")),
            StringExtensions::ToLower(FormatWords::Get("K"))};
}

std::string PrettyString(int64_t number, int64_t showAbove) {
    std::string text = std::to_string(number);
    if (number >= showAbove && number > 0) {
        for (auto position = std::ssize(text) - 3; position > 0; position -= 3)
            text.insert(position, 1, ',');
    }
    return text;
}

std::string ShortForm(int64_t number, const Suffixes& suffixes, bool multiDecimal, std::string_view spaceAfterNumber) {
    if (number < Thousand)
        return std::to_string(number);
    const auto [unit, suffix] = MagnitudeOf(number, suffixes);
    std::string fraction;
    if (const int64_t rest = number % unit)
        fraction = multiDecimal ? Format(".{:02}", rest * 100 / unit) : Format(".{}", rest * 10 / unit);
    return Format("{}{}{}{}", number / unit, fraction, spaceAfterNumber, suffix);
}

std::string ShortForm(int64_t number, bool multiDecimal, std::string_view spaceAfterNumber) {
    return ShortForm(number, Suffixes::Localized(), multiDecimal, spaceAfterNumber);
}

std::string RoundShortForm(int64_t number, const Suffixes& suffixes, int roundDigits,
                           std::string_view spaceAfterNumber) {
    if (number < Thousand)
        return std::to_string(number);
    const auto [unit, suffix] = MagnitudeOf(number, suffixes);
    const double rounded = RoundHalfEven(static_cast<double>(number) / static_cast<double>(unit), roundDigits);
    return Format("{:.15g}{}{}", rounded, spaceAfterNumber, suffix);
}

std::string RoundShortForm(int64_t number, int roundDigits, std::string_view spaceAfterNumber) {
    return RoundShortForm(number, Suffixes::Localized(), roundDigits, spaceAfterNumber);
}

std::string CalculateReward(int64_t reward, bool simple) {
    if (simple)
        return ShortForm(reward);
    if (reward < Million)
        return PrettyString(reward);
    return ShortForm(reward, Suffixes{FormatWords::Get("BillionCoins"), FormatWords::Get("MillionCoins")}, false, " ");
}

int64_t RoundToNearest(int64_t amount, int64_t nearestNumber, bool onlyUp) {
    if (nearestNumber == 0 || (onlyUp && amount <= nearestNumber))
        return amount;
    const float quotient = static_cast<float>(amount) / static_cast<float>(nearestNumber);
    return Saturating::Multiply(RoundToLong(quotient), nearestNumber);
}

double ParseAsDouble(std::string_view text, double defaultValue) {
    std::string number(Trim(text));
    if (const size_t sign = number.find('$'); sign != number.npos)
        number = std::string(Trim(number.erase(sign, 1)));
    if (number.starts_with('(') && number.ends_with(')'))
        number = Format("-{}", Trim(number.substr(1, number.size() - 2)));
    else if (number.ends_with('-') || number.ends_with('+'))
        std::rotate(number.begin(), number.end() - 1, number.end());
    return ParseDouble(number).value_or(defaultValue);
}

float ParseAsFloat(std::string_view text, float defaultValue) {
    return static_cast<float>(ParseAsDouble(text, defaultValue));
}

bool IsValidEmail(std::string_view text) {
    static const Regex email(R"(^[\w.-]+@(\[(\d{1,3}\.){3}|([\w-]+\.)+)([a-zA-Z]{2,4}|\d{1,3})\]?$)");
    // Letters beyond ASCII are word characters too.
    std::string ascii(text);
    std::ranges::replace_if(ascii, [](unsigned char byte) { return byte >= 0x80; }, '_');
    return email.IsMatch(ascii);
}

} // namespace NumberExtensions
