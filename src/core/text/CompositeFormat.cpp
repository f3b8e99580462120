/*
 * Copies a pattern from front to back, putting in arguments and collapsing doubled braces as it
 * meets them.
 */
#include "core/text/CompositeFormat.h"

#include "engine/base/Parse.h"

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // The search starts after the opening brace, so in "{{0}}" it stops at the second '{' and
        // finds no placeholder; the result is "{0}".
        const size_t close = pattern.starts_with('{') ? pattern.find_first_of("{}", 1) : pattern.npos;
        if (close != pattern.npos && pattern[close] == '}') {
            const int index = ParseInt(pattern.substr(1, close - 1)).value_or(-1);
            if (index >= 0 && index < std::ssize(arguments)) {
                text += std::data(arguments)[index];
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return text;
}
