#pragma once

#include "engine/base/Format.h"

#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// The diagnostic log. Safe to write from any thread.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view line);
/// Silences the console. A sink still receives every line.
void SetEnabled(bool enabled);
/// Sends lines to `sink` instead of the console, and returns the sink that it replaces.
Sink SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

} // namespace Log
