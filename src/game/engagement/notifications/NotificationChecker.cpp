/*
 * Passes the device's answers to callbacks held by one shared instance, created on first use; an
 * unset callback is skipped, and `Enabled` hears only a true answer.
 */
#include "game/engagement/notifications/NotificationChecker.h"

#include "engine/base/Log.h"

NotificationChecker& NotificationChecker::Instance() {
    static NotificationChecker instance;
    return instance;
}

void NotificationChecker::OnCheckDone(bool changed) {
    if (const auto& done = Instance().CheckDone)
        done(changed);
}

void NotificationChecker::OnCallback(bool changed) {
    if (const auto& enabled = Instance().Enabled; changed && enabled)
        enabled();
    Log::Info("OnCallback :: {}", changed);
}
