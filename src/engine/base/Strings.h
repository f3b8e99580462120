#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Byte-wise text operations that never depend on the locale.
namespace Strings {

std::string_view Trim(std::string_view text);
constexpr std::string_view WordSeparators = " \t\r\n,";

/// The non-empty runs between any of the separators.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = WordSeparators);
/// Calls `use` with each word in turn, as `Words` finds them, until it answers false; false then.
template <class Use>
bool EachWord(std::string_view text, Use use, std::string_view separators = WordSeparators) {
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        if (!use(text.substr(start, end - start)))
            return false;
        start = text.find_first_not_of(separators, end);
    }
    return true;
}
bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

} // namespace Strings
