/*
 * Writes the amount into the badge's label once a state has been set.
 */
#include "game/village/views/BuildNotificationView.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(BuildNotificationView);

void BuildNotificationView::Render() {
    if (State.IsSet)
        _notificationText->SetText(std::to_string(State.Amount));
}
