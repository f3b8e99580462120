/*
 * Writes a badge's data into its label: a text as it stands, an amount as digits, so 3 reads "3".
 */
#include "ui/widgets/NotificationViews.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(BubbleNotificationView);
REGISTER_COMPONENT(ObjectNotificationView);
REGISTER_COMPONENT(MenuNotificationView);

void BubbleNotificationView::Render() {
    _notificationText->SetText(State->Text);
}

void MenuNotificationView::Render() {
    _notificationText->SetText(State.Amount == 0 ? "!" : std::to_string(State.Amount));
}
