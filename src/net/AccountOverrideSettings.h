#pragma once

#include "engine/base/Enum.h"

#include <string>

NAMED_ENUM(DeviceType, Unknown = 0, KilnEditor, Ios, Android);

/// Lets a developer speak to the server as another player. While it is on, no telemetry is collected.
struct AccountOverrideSettings {
    bool Override = false;
    bool ConnectWithSignalR = false;
    std::string UserId;
    std::string FbId;
    std::string MpId2;
    std::string MpId;
    std::string Version = "2.0.999";
    ::DeviceType DeviceType = ::DeviceType::KilnEditor;
};
