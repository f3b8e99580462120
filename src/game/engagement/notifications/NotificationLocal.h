#pragma once

#include "engine/di/Inject.h"

class NotificationLocalCreator;

/// Every kind of reminder that is bound, in binding order.
class NotificationLocal {
public:
    /// Lets each add its reminders. A creator's exception ends the pass and reaches the caller.
    void SetUpNotifications();

private:
    InjectAll<NotificationLocalCreator> _notifications;
};
