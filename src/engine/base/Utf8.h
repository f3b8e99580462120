#pragma once

#include <string>
#include <string_view>

/// All text in the game is UTF-8.
namespace Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as `Replacement`.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);
/// The number of characters.
size_t Length(std::string_view text);
/// The number of UTF-16 code units, as other platforms count a text's length: two for a character beyond U+FFFF.
size_t Utf16Length(std::string_view text);
/// The first `count` characters, or all of them.
std::string_view Prefix(std::string_view text, size_t count);
/// The longest start of the text that is at most `units` UTF-16 code units long; it never splits a character.
std::string_view Utf16Prefix(std::string_view text, size_t units);
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace Utf8
