#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Byte-wise text operations that never depend on the locale.
namespace Strings {

std::string_view Trim(std::string_view text);
/// The non-empty runs between any of the separators.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n,");
bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

} // namespace Strings
