#pragma once

#include "engine/base/Format.h"

#include <initializer_list>
#include <string_view>

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments);

/// Fills the {0}, {1}, ... of a pattern that is only known at run time, such as a translated text. "{{" and "}}"
/// stand for braces. It never throws: a placeholder that is malformed or has no argument stays as it is.
/// Placeholders take no number formats: pass text made with `Format` instead.
template <class... Args>
std::string CompositeFormat(std::string_view pattern, const Args&... args) {
    return FillPlaceholders(pattern, {Format("{}", args)...});
}
