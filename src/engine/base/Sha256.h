#pragma once

#include <string>
#include <string_view>

/// SHA-256, for fingerprints and keys.
namespace Sha256 {

/// The 32 bytes of the digest.
std::string Digest(std::string_view text);
/// The same in lower-case hexadecimal.
std::string Hex(std::string_view text);

} // namespace Sha256
