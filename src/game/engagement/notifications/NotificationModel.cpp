/*
 * Keeps a list of shared notifications and turns each into a request for the device's scheduler.
 * Adding to the list schedules nothing: ScheduleNotifications sends the whole list in one go. The
 * repeating path goes straight to the scheduler, so GetMaxID does not count its ids.
 */
#include "game/engagement/notifications/NotificationModel.h"

#include "engine/di/Service.h"
#include "platform/notifications/ILocalNotifications.h"

#include <algorithm>

REGISTER_SERVICE(NotificationModel);

namespace {

LocalNotificationRequest ToRequest(const Notification& notification) {
    return {.Id = notification.Id,
            .Title = notification.Title,
            .Text = notification.MessageAndroid,
            .DelaySeconds = notification.Seconds,
            .UserData = notification.UserData,
            .BadgeNumber = 1};
}

} // namespace

void NotificationModel::CancelNotifications() {
    _notifications.clear();
    _notifier->CancelAll();
}

void NotificationModel::ScheduleNotifications() {
    for (const auto& notification : _notifications)
        _notifier->Schedule(ToRequest(*notification));
}

bool NotificationModel::AddNotification(const std::shared_ptr<Notification>& notification) {
    // Compares pointers, not contents: two separate objects with the same Id are both listed.
    if (std::ranges::find(_notifications, notification) != _notifications.end())
        return false;
    _notifications.push_back(notification);
    return true;
}

void NotificationModel::AddRepeatingNotification(const Notification& notification) {
    _notifier->ScheduleRepeating(ToRequest(notification), notification.Seconds);
}

int NotificationModel::GetMaxID() const {
    // Starting from 0 also sets the floor: ids 3 and 7 give 7, while a list of negative ids gives
    // 0.
    int highest = 0;
    for (const auto& notification : _notifications)
        highest = std::max(highest, notification->Id);
    return highest;
}
