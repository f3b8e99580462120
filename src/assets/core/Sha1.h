#pragma once

#include <string>
#include <string_view>

namespace Sha1 {

/// Forty lower-case hexadecimal digits. For naming files, not for security.
std::string Sha1Sum(std::string_view text);

} // namespace Sha1
