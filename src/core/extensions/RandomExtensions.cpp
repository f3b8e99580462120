#include "core/extensions/RandomExtensions.h"

#include "core/math/Rounding.h"
#include "engine/base/Parse.h"

#include <numbers>

namespace RandomExtensions {

int64_t RoundLargeNumber(int64_t reward, int numSignificantNumbers) {
    int digits = 1;
    for (int64_t rest = reward / 10; rest != 0; rest /= 10)
        ++digits;
    int64_t unit = 1;
    for (; digits > std::max(numSignificantNumbers, 0); --digits)
        unit = Saturating::Multiply(unit, 10);
    return Saturating::Multiply(DivideHalfEven(reward, unit), unit);
}

float EaseOutSine(float x) {
    return std::sin(x * std::numbers::pi_v<float> / 2);
}

float EaseOutQuint(float x) {
    return 1 + std::pow(x - 1, 5.0f);
}

std::string TrySmallProductId(std::string_view productId) {
    return std::string(Split(productId, '.').back());
}

std::optional<int> TryParseVersionNumber(std::string_view versionString, std::string_view platform) {
    std::string bare(versionString);
    std::erase_if(bare, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    std::vector<int64_t> numbers;
    for (const std::string_view part : Split(bare, '.')) {
        if (const auto number = ParseInt(part))
            numbers.push_back(*number);
    }
    if (numbers.size() != 3 || platform == "unknown")
        return std::nullopt;
    const int minorWeight = platform == "ios" ? 100 : 1000;
    return Saturating::Narrow<int>((numbers[0] * 10 + numbers[1]) * minorWeight + numbers[2]);
}

} // namespace RandomExtensions
