#pragma once

#include <stdexcept>
#include <string>

#include <fmt/core.h>

/// Fills the {} of a pattern that is checked at compile time. Never depends on the locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// Throws a `std::runtime_error` with a formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) {
    throw std::runtime_error(fmt::vformat(pattern, fmt::make_format_args(args...)));
}
