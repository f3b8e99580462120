#pragma once

#include <string>
#include <string_view>

namespace server {

/// What a device proves itself with. Only its fingerprint is stored, so a copy of the database logs nobody in.
namespace Secrets {

/// 256 bits from the operating system, as 64 hexadecimal digits.
std::string Make();
/// The SHA-256 of the text, in lower-case hexadecimal.
std::string Fingerprint(std::string_view text);

} // namespace Secrets
} // namespace server
