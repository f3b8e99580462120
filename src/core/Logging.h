#pragma once

#include <string_view>

/// The trace hook. It is silent in every build: what matters goes to `Log` or to telemetry.
namespace Logging {

inline void LogMethod(std::string_view tag = {}) {}

} // namespace Logging
