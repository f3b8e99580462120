#pragma once

#include <string>

/// What the machine says about itself.
namespace SystemInfo {

std::string DeviceModel();
std::string OperatingSystem();
/// The English name of the user's language, or "Unknown".
std::string SystemLanguage();

} // namespace SystemInfo
