#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An ECMAScript regular expression, without the cost of including <regex>.
class Regex {
public:
    /// Longer input never matches: the library's matcher recurses for each character.
    static constexpr size_t MaxInputLength = 512;

    explicit Regex(const std::string& pattern);

    /// The first match anywhere in `input`: its whole text, then each group's.
    std::optional<std::vector<std::string>> TryMatch(std::string_view input) const;
    bool IsMatch(std::string_view input) const { return TryMatch(input).has_value(); }

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};
