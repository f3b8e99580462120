/*
 * Switches between two child objects by the lock flag and passes the notification's data on to its
 * own view.
 */
#include "shell/sidepanel/PlayroomBadgeView.h"

#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(PlayroomBadgeView);

void PlayroomBadgeView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventPressed);
}

void PlayroomBadgeView::Render() {
    _locked->SetActive(State.Locked);
    _unlocked->SetActive(!State.Locked);
    // Both the child and the data are optional, so the notification is left alone unless both
    // exist.
    if (_notificationView && State.NotificationData) {
        _notificationView->SetState(State.NotificationData);
        State.NotificationData->Dirtied.Invoke();
    }
}
