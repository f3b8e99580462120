#pragma once

#include "engine/di/Inject.h"

#include <string_view>

class ConfigManifestService;
class Library;

/// The test groups that are plain switches.
class ABGroupService {
public:
    static constexpr const char* TEST_VIBRATION = "test_VIBRATION";
    static constexpr const char* SHAKE_OFF = "shake_off";

    bool AnyActive() const;
    bool IsActive(std::string_view group) const;
    bool IsVibrationOn() const { return IsActive(TEST_VIBRATION); }
    bool IsShakeOff() const { return IsActive(SHAKE_OFF); }
    /// Whether this build knows the group.
    bool HasConfig(std::string_view group) const;

    /// Changes the player's settings as the groups ask.
    void Apply();

private:
    Inject<Library> _library;
    Inject<ConfigManifestService> _manifest;
};
