#pragma once

#include <string>
#include <string_view>

/// The percent form of a value that goes into an address, and back.
namespace UrlCoding {

/// Every byte but letters, digits and "-._~" becomes "%XX".
std::string Encode(std::string_view value);
/// "%XX" becomes its byte, and "+" a space unless `plusIsSpace` is false (as in a header); a "%" without two
/// hexadecimal digits stays as it is.
std::string Decode(std::string_view value, bool plusIsSpace = true);

} // namespace UrlCoding
