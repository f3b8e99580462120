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
    /// What is scheduled and cancelled from here to `EndChanges` may be kept as one change, as a new schedule is.
    virtual void BeginChanges() {}
    /// Throws nothing: a change that cannot be kept is logged.
    virtual void EndChanges() noexcept {}

    /// Holds the changes of its life together.
    class Changes {
    public:
        explicit Changes(ILocalNotifications& notifier) : _notifier(notifier) { _notifier.BeginChanges(); }
        ~Changes() { _notifier.EndChanges(); }
        Changes(const Changes&) = delete;
        Changes& operator=(const Changes&) = delete;

    private:
        ILocalNotifications& _notifier;
    };

    /// The name of the push provider and the device's registration id, which is a secret: it goes into no log.
    Event<std::string, std::string> RegistrationIdReceived;
    /// The player opened the game by tapping this notification.
    Event<LocalNotificationRequest> Tapped;
    /// Notifications that were shown while the game was away.
    Event<std::vector<LocalNotificationRequest>> Received;
};
