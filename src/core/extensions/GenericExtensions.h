#pragma once

#include "engine/base/Math.h"

namespace GenericExtensions {

// Copies with one component replaced.
constexpr auto SetX(auto vector, float x) {
    vector.X = x;
    return vector;
}
constexpr auto SetY(auto vector, float y) {
    vector.Y = y;
    return vector;
}
constexpr Vec3 SetZ(Vec3 vector, float z) {
    return {vector.X, vector.Y, z};
}

/// Unlike `std::clamp` it allows `min` above `max`, as limits from a table may be. `min` is then tried first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : std::min(value, max);
}

} // namespace GenericExtensions
