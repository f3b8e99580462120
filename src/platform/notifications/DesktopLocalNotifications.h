#pragma once

#include "engine/di/Inject.h"
#include "engine/system/DateTime.h"
#include "engine/system/TimeSpan.h"
#include "platform/notifications/ILocalNotifications.h"

class IClock;
class IFileSystem;
class PersistentFolder;

/// The desktop's scheduler. What is scheduled is kept in the data folder, since a desktop shows nothing while the game
/// is closed: when the game starts again, the notifications that fell due meanwhile count as shown, and the latest of
/// them as tapped if it fell due within `TapWindow`, as if the player had opened the game from it.
class DesktopLocalNotifications final : public Owner, public ILocalNotifications {
public:
    static constexpr const char* ScheduleFile = "Notifications/scheduled.json";
    static constexpr const char* RegistrationFile = "Device/notifications";
    static constexpr const char* ProviderName = "desktop";
    static constexpr TimeSpan TapWindow = TimeSpan::FromMinutes(30);

    void OnInjected();

    void Initialize(bool handleReceived, int firstId, bool incrementIds) override;
    void Schedule(const LocalNotificationRequest& notification) override;
    void ScheduleRepeating(const LocalNotificationRequest& notification, int intervalSeconds) override;
    void CancelAll() override;
    /// The schedule is written once, when the changes end.
    void BeginChanges() override;
    void EndChanges() noexcept override;

    struct Entry {
        LocalNotificationRequest Notification;
        DateTime DueAt;
        /// 0 for one that shows once.
        int IntervalSeconds = 0;
    };
    const std::vector<Entry>& Scheduled() const { return _scheduled; }

    /// Like a player who has blocked the game's notifications: nothing more is scheduled.
    bool Blocked = false;

private:
    void Load();
    void Save();
    void DeliverLastRun();
    std::string RegistrationId();

    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    Inject<IClock> _clock;
    std::vector<Entry> _scheduled;
    /// What the last run left scheduled, as it was when this run began.
    std::vector<Entry> _lastRun;
    bool _delivered = false;
    int _changing = 0;
    bool _unsaved = false;
    std::string _registrationId;
};
