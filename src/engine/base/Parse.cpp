/*
 * Parses trimmed text with std::from_chars and accepts a value only if the whole text was used.
 * Real numbers first lose the commas in their whole part and must turn out finite.
 */
#include "engine/base/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

template <class T>
std::optional<T> ParseWholeText(std::string_view text) {
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, rather than reading
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    std::string ungrouped;
    // "1,234.5" is split at the dot and becomes "1234.5". A comma after the dot or exponent stays
    // in and makes the parse fail.
    if (text.find(',') != text.npos && !text.starts_with(',')) {
        const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
        ungrouped = text.substr(0, wholeEnd);
        std::erase(ungrouped, ',');
        ungrouped += text.substr(wholeEnd);
        text = ungrouped;
    }
    const auto value = ParseWholeText<T>(text);
    // from_chars also reads "inf" and "nan", which are turned down here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char delimiter) {
    std::vector<std::string_view> parts;
    // "a,,b" gives "a", "" and "b"; the text after the last delimiter is added below.
    for (size_t end; (end = text.find(delimiter)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWholeText<int>(Trim(text));
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseWholeText<int64_t>(Trim(text));
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (Strings::EqualIgnoringCase(Trim(text), "true"))
        return true;
    if (Strings::EqualIgnoringCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}
