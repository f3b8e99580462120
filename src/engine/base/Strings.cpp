/*
 * Implements trimming, splitting, comparing and replacing on raw bytes; the functions that return
 * views point into the caller's text, which must outlive them.
 */
#include "engine/base/Strings.h"

#include <algorithm>

std::string_view Strings::Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Strings::Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    EachWord(
        text,
        [&words](std::string_view word) {
            words.push_back(word);
            return true;
        },
        separators);
    return words;
}

bool Strings::EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Folds ASCII letters only; other bytes, such as those of accented letters in UTF-8, must
    // match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string Strings::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Inserted text is
    // not searched again: replacing "aa" by "b" turns "aaa" into "ba".
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}
