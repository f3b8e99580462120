#pragma once

#include "engine/di/Inject.h"
#include "engine/system/TimeSpan.h"
#include "game/engagement/notifications/Notification.h"

#include <memory>

class IClock;
class NotificationHandler;
class NotificationModel;

/// One kind of reminder: it looks at its feature as the game goes to the background, and adds what makes sense.
class NotificationLocalCreator {
public:
    virtual ~NotificationLocalCreator() = default;
    virtual void CreateNotifications() = 0;

    /// The bounds of the day, within which reminders may show, on the device's own clock.
    static constexpr TimeSpan MinTime = TimeSpan::FromMinutes(8 * 60 + 30);
    static constexpr TimeSpan MaxTime = TimeSpan::FromMinutes(22 * 60 + 30);

    /// Its id follows the highest already waiting, so add it to the model at once.
    std::shared_ptr<Notification> CreateNotification(int seconds, std::string message, std::string messageIOS,
                                                     std::string title,
                                                     std::optional<std::map<std::string, std::string>> userData = {},
                                                     bool sound = false) const;
    bool AddNotification(const std::shared_ptr<Notification>& notification) const;
    void AddRepeatingNotification(const Notification& notification) const;

    /// `seconds` from now, or later if that falls at night: then the next 08:30.
    int GetTimeOffset(int seconds) const;
    bool IsInNightTime(int seconds) const;
    static TimeSpan GetMinTime() { return MinTime; }
    static TimeSpan GetMaxTime() { return MaxTime; }

    /// Drops the signs and pictures that old phones cannot show.
    static std::string StripSymbols(std::string_view text);

protected:
    /// Whole seconds, cut toward zero.
    static int Whole(TimeSpan span) { return static_cast<int>(span.Ticks() / TimeSpan::TicksPerSecond); }
    /// A reminder in `seconds` whose message is the text, under the game's name.
    void Remind(int seconds, const std::string& text) const;

    Inject<NotificationHandler> _notificationHandler;
    Inject<NotificationModel> _notificationModel;
    Inject<IClock> _deviceClock;
};
