#pragma once

#include "engine/base/Event.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// One notification as the device's scheduler takes it and gives it back.
struct LocalNotificationRequest {
    int Id = 0;
    std::string Title;
    std::string Text;
    /// From now until it shows.
    int DelaySeconds = 0;
    /// Returned with a tap. Empty stands for none.
    std::optional<std::map<std::string, std::string>> UserData;
    int BadgeNumber = 1;
};

/// The device's scheduler of local notifications. It also reports the id under which it receives push messages.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    /// `handleReceived`: the game hears the notifications that were shown while it was away. Ids start at `firstId`,
    /// and the scheduler adds to them only with `incrementIds`.
    virtual void Initialize(bool handleReceived, int firstId, bool incrementIds) = 0;
    virtual void Schedule(const LocalNotificationRequest& notification) = 0;
    /// The first after the request's delay, then one every `intervalSeconds`.
    virtual void ScheduleRepeating(const LocalNotificationRequest& notification, int intervalSeconds) = 0;
    virtual void CancelAll() = 0;

    /// The name of the push provider and the device's registration id, which is a secret: it goes into no log.
    Event<std::string, std::string> RegistrationIdReceived;
    /// The player opened the game by tapping this notification.
    Event<LocalNotificationRequest> Tapped;
    /// Notifications that were shown while the game was away.
    Event<std::vector<LocalNotificationRequest>> Received;
};
