#pragma once

#include "core/Saturating.h"

#include <cmath>

// The game's rounding: a half goes to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. `std::round` does not.

inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

inline double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return RoundHalfEven(value * scale) / scale;
}

/// Stops at the ends of the type. What is not a number gives 0.
inline int64_t RoundToLong(double value) {
    return Saturating::Truncate(RoundHalfEven(value));
}
inline int RoundToInt(double value) {
    return Saturating::Narrow<int>(RoundToLong(value));
}

/// The exact quotient, rounded, for amounts that a double cannot hold. `divisor` must be positive.
constexpr int64_t DivideHalfEven(int64_t dividend, int64_t divisor) {
    const int64_t quotient = dividend / divisor;
    const int64_t rest = dividend < 0 ? -(dividend % divisor) : dividend % divisor;
    const bool away = rest > divisor - rest || (rest == divisor - rest && quotient % 2 != 0);
    return away ? quotient + (dividend < 0 ? -1 : 1) : quotient;
}
