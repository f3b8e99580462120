#pragma once

#include <cstdint>
#include <string_view>

/// 32-bit hash codes that are the same in every run. Their arithmetic wraps, which on `int` would be undefined.
namespace Hashing {

/// hash * factor + value
constexpr int MultiplyAdd(int hash, int factor, int value) {
    return static_cast<int>(static_cast<uint32_t>(hash) * static_cast<uint32_t>(factor) + static_cast<uint32_t>(value));
}

/// (hash * factor) xor value
constexpr int MultiplyXor(int hash, int factor, int value) {
    return MultiplyAdd(hash, factor, 0) ^ value;
}

constexpr int OfLong(int64_t value) {
    return static_cast<int>(value ^ value >> 32);
}

constexpr int OfString(std::string_view text) {
    int lanes[] = {5381, 5381};
    for (size_t i = 0; i < text.size(); ++i)
        lanes[i % 2] = MultiplyXor(lanes[i % 2], 33, static_cast<unsigned char>(text[i]));
    return MultiplyAdd(lanes[1], 1566083941, lanes[0]);
}

/// Folds the values with `MultiplyXor` and the factor 397.
constexpr int OfFields(auto... fields) {
    int hash = 0;
    ((hash = MultiplyXor(hash, 397, static_cast<int>(fields))), ...);
    return hash;
}

/// The `std::hash` of a key that has a `GetHashCode`.
struct ByHashCode {
    size_t operator()(const auto& key) const { return static_cast<uint32_t>(key.GetHashCode()); }
};

} // namespace Hashing
