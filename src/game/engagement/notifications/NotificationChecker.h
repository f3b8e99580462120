#pragma once

#include <functional>

/// The bridge to the device's check of whether the game may show notifications. A desktop answers nothing, so its
/// operations do nothing, and nothing sets the callbacks.
class NotificationChecker {
public:
    static NotificationChecker& Instance();

    /// Hears the answer of a check.
    std::function<void(bool)> CheckDone;
    /// Hears that the player has allowed notifications.
    std::function<void()> Enabled;

    // What the device calls.
    static void OnCheckDone(bool changed);
    static void OnCallback(bool changed);

    void CheckStatus() {}
    void GetStatus() {}
    void OpenSettings() {}
    void Update() {}
};
