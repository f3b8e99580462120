#pragma once

#include "engine/di/Inject.h"
#include "game/engagement/notifications/Notification.h"

#include <memory>
#include <vector>

class ILocalNotifications;

/// The reminders of the current pass, and the way to the device's scheduler.
class NotificationModel {
public:
    ILocalNotifications& Notifier() const { return *_notifier; }

    /// Forgets the list, and withdraws all that is scheduled.
    void CancelNotifications();
    void ScheduleNotifications();
    /// False when that very notification is already listed.
    bool AddNotification(const std::shared_ptr<Notification>& notification);
    /// Scheduled at once, and not listed.
    void AddRepeatingNotification(const Notification& notification);
    /// 0 for an empty list.
    int GetMaxID() const;
    const std::vector<std::shared_ptr<Notification>>& Notifications() const { return _notifications; }

private:
    Inject<ILocalNotifications> _notifier;
    std::vector<std::shared_ptr<Notification>> _notifications;
};
