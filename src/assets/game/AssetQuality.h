/*
 * Defines the quality levels and their text; a value outside the list becomes its number, so 7
 * gives "7".
 */
#pragma once

#include <cstdint>
#include <string>

enum class AssetQuality : uint8_t { None = 0, High, Low };

inline std::string ToString(AssetQuality quality) {
    constexpr const char* Names[] = {"None", "High", "Low"};
    const auto value = static_cast<unsigned>(quality);
    return value < std::size(Names) ? Names[value] : std::to_string(value);
}
