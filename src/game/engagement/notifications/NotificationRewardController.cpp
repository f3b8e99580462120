/*
 * Opens a reward popup while ShowMe is set, either on a direct call or on a screen change, and
 * notes the request for the reward as the popup closes. OnOpen clears the flag, so it has to be
 * set again for another opening. The screen-change route works only between OnWindowBound and
 * UnbindWindow.
 */
#include "game/engagement/notifications/NotificationRewardController.h"

#include "data/Library.h"
#include "data/profile/NotificationRecords.h"
#include "engine/di/SignalBus.h"
#include "shell/popups/PopupOrchestrator.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(NotificationRewardController);
REGISTER_WINDOW_KIND(NotificationReward, {.PopupRank = 50});
REGISTER_COMPONENT(NotificationRewardWindow);

bool NotificationRewardController::ShowNotificationReward() {
    if (!ShowMe)
        return false;
    _ui->Open<NotificationRewardController>();
    return true;
}

void NotificationRewardController::OnWindowBound() {
    On("CLOSE", &NotificationRewardController::TryClosingPopup);
    On("SETTINGS_CLICK", &NotificationRewardController::OnSettingsClick);
    _signal->Subscribe<ScreenChangedSignal>(this, &NotificationRewardController::Check);
}

void NotificationRewardController::UnbindWindow() {
    _signal->Unsubscribe<ScreenChangedSignal>(this);
    WiredController::UnbindWindow();
}

void NotificationRewardController::OnOpen() {
    ShowMe = false;
    SetState(_state);
}

void NotificationRewardController::TryClosingPopup() {
    // Both buttons come through here, so the reward is requested whichever of them closes the
    // popup.
    if (const auto reward = _library->Get<NotificationRewardData>())
        reward->RewardRequested = true;
    Dismiss();
}

// The player goes to the device's settings, and is back when the window has closed.
void NotificationRewardController::OnSettingsClick() {
    TryClosingPopup();
}

void NotificationRewardController::Check() {
    // When other popups are in the way the flag stays set, and the next screen change tries again.
    if (ShowMe && _popups->IsClear())
        _ui->Open<NotificationRewardController>();
}
