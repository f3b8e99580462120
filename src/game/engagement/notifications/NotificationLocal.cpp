/*
 * Runs the bound creators one after another; they put their reminders into the model themselves,
 * so nothing is collected here.
 */
#include "game/engagement/notifications/NotificationLocal.h"

#include "engine/di/Service.h"
#include "game/engagement/notifications/NotificationLocalCreator.h"

REGISTER_SERVICE(NotificationLocal);

void NotificationLocal::SetUpNotifications() {
    for (NotificationLocalCreator* creator : _notifications)
        creator->CreateNotifications();
}
