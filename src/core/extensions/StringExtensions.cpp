#include "core/extensions/StringExtensions.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/base/Parse.h"
#include "engine/base/Utf8.h"

#include <algorithm>

namespace StringExtensions {
namespace {

/// In the alphabets known here a small letter lies this far after its capital.
constexpr char32_t CaseDistance = 0x20;

bool IsCapital(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×') || (c >= U'А' && c <= U'Я');
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    while (!text.empty())
        Utf8::Append(result, map(Utf8::Take(text)));
    return result;
}

} // namespace

std::optional<std::string> TrimOrNullify(std::string_view text) {
    return IsBlank(text) ? std::nullopt : std::optional<std::string>(Trim(text));
}

std::string TruncateLongString(std::string_view text, int maxLength) {
    return std::string(Utf8::Prefix(text, std::max(maxLength, 0)));
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, [](char32_t c) -> char32_t { return IsCapital(c) ? c + CaseDistance : c; });
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text,
                         [](char32_t c) -> char32_t { return IsCapital(c - CaseDistance) ? c - CaseDistance : c; });
}

std::string Capitalize(std::string_view text) {
    const std::string_view first = Utf8::Prefix(text, 1);
    return ToUpper(first).append(text.substr(first.size()));
}

std::string JoinToString(std::span<const std::string> parts, std::string_view separator,
                         std::string_view prependUnlessEmpty, std::string_view appendUnlessEmpty) {
    if (parts.empty())
        return {};
    return Format("{}{}{}", prependUnlessEmpty, CollectionExtensions::JoinToString(parts, separator),
                  appendUnlessEmpty);
}

} // namespace StringExtensions
