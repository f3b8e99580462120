#pragma once

#include "engine/base/Math.h"

#include <string_view>
#include <vector>

class Bundle;
struct BundleAsset;
enum class AssetKind : uint8_t;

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

/// Null when the bundle has no such asset. A missing bundle is logged.
const BundleAsset* GetAsset(const Bundle* bundle, AssetKind type, std::string_view objName);
/// The members of that type in the named atlas or storage.
std::vector<BundleAsset> GetAssets(const Bundle* bundle, AssetKind type, std::string_view objName);

} // namespace GenericExtensions
