#pragma once

#include "engine/base/Strings.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reading values from text. None of it depends on the locale, and white space around a value is ignored.

using Strings::Trim;

inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
/// Empty parts are kept, so there is always at least one. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char delimiter);

/// A sign and digits. "7.0" is no integer, and neither is one that does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// A finite number with '.' before the fraction. Commas may group the digits before it.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
