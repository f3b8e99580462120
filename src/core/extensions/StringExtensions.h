#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Trimming, splitting and parsing are in engine/base/Parse.h.
namespace StringExtensions {

/// Nothing for a blank text.
std::optional<std::string> TrimOrNullify(std::string_view text);
/// Counts characters, not bytes, so it never cuts one in half.
std::string TruncateLongString(std::string_view text, int maxLength);

// These know the letters of ASCII, Latin-1 and basic Cyrillic, whatever the device's locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Only the first character changes.
std::string Capitalize(std::string_view text);

/// Without parts the result is empty, prefix and suffix included.
std::string JoinToString(std::span<const std::string> parts, std::string_view separator,
                         std::string_view prependUnlessEmpty, std::string_view appendUnlessEmpty);

} // namespace StringExtensions
