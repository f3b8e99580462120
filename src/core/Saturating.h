#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic that stops at the ends of its type instead of wrapping.
namespace Saturating {

template <class Result>
constexpr Result Narrow(__int128 value) {
    using Limits = std::numeric_limits<Result>;
    return static_cast<Result>(std::clamp<__int128>(value, Limits::min(), Limits::max()));
}

constexpr int64_t Add(int64_t a, int64_t b) {
    return Narrow<int64_t>(static_cast<__int128>(a) + b);
}
constexpr int64_t Subtract(int64_t a, int64_t b) {
    return Narrow<int64_t>(static_cast<__int128>(a) - b);
}
constexpr int64_t Multiply(int64_t a, int64_t b) {
    return Narrow<int64_t>(static_cast<__int128>(a) * b);
}

/// Drops the fraction. What is not a number gives 0.
constexpr int64_t Truncate(double value) {
    return value == value ? Narrow<int64_t>(static_cast<__int128>(std::clamp(value, -1e19, 1e19))) : 0;
}

} // namespace Saturating
