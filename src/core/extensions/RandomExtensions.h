#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Odds and ends. For random numbers see `Random`.
namespace RandomExtensions {

/// Calls a callback that may be empty, and says whether it did. It calls a copy, so the callback may reset itself.
template <class Action, class... Args>
bool TryInvoke(Action action, Args&&... args) {
    if (action)
        action(std::forward<Args>(args)...);
    return static_cast<bool>(action);
}

constexpr auto MinutesToDays(auto minutes) {
    return minutes / 1440;
}
constexpr auto MinutesToHours(auto minutes) {
    return minutes / 60;
}
/// Into the range from 0 to `max`. A negative `max` wins.
constexpr int ClampTo(int value, int max) {
    return value > max ? max : value < 0 ? 0 : value;
}

/// Keeps the leading digits: 123,456 to two of them gives 120,000.
int64_t RoundLargeNumber(int64_t reward, int numSignificantNumbers);

float EaseOutSine(float x);
float EaseOutQuint(float x);

/// A store's product id as the shop's tables name it: what follows the last dot.
std::string TrySmallProductId(std::string_view productId);

/// A version of three numbers, such as "2.5.1", as the one number that the server compares on that platform.
std::optional<int> TryParseVersionNumber(std::string_view versionString, std::string_view platform = "android");

} // namespace RandomExtensions
