/*
 * Wraps the standard matcher behind a shared immutable object, so copies of a Regex share one
 * compiled expression.
 */
#include "core/text/Regex.h"

#include <regex>

struct Regex::Compiled {
    std::regex Expression;
};

Regex::Regex(const std::string& pattern) {
    auto compiled = std::make_shared<Compiled>();
    // Must come before the pattern is assigned: a change of locale discards the expression that
    // was compiled before it.
    compiled->Expression.imbue(std::locale::classic());
    compiled->Expression.assign(pattern);
    _compiled = std::move(compiled);
}

std::optional<std::vector<std::string>> Regex::TryMatch(std::string_view input) const {
    std::cmatch match;
    if (input.size() > MaxInputLength ||
        !std::regex_search(input.data(), input.data() + input.size(), match, _compiled->Expression))
        return std::nullopt;
    return std::vector<std::string>(match.begin(), match.end());
}
