#pragma once

#include "engine/base/Math.h"

#include <string>

/// What the machine says about itself.
namespace SystemInfo {

std::string DeviceModel();
std::string OperatingSystem();
/// The English name of the user's language, or "Unknown".
std::string SystemLanguage();
/// The part of the canvas that no notch covers: in a window, all of it.
inline Rect SafeArea() {
    return {{}, CanvasSize};
}

} // namespace SystemInfo
