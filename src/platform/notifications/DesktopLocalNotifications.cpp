/*
 * Keeps a list of scheduled notifications in memory and mirrors it to a JSON file, which is
 * rewritten whole after each change. Loading fills the list and copies it to a second one, the
 * last run's, from which the first `Initialize` works out what fell due while the game was closed.
 * Later scheduling and cancelling touch only the first list, so they cannot alter that delivery.
 * Between `BeginChanges` and `EndChanges` writes are held back and merged into one.
 */
#include "platform/notifications/DesktopLocalNotifications.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "engine/json/Json.h"
#include "engine/system/IClock.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"

#include <algorithm>
#include <random>
#include <utility>

REGISTER_SERVICE(DesktopLocalNotifications, ILocalNotifications);

namespace {

Json ToEntryJson(const DesktopLocalNotifications::Entry& entry) {
    // The request's `DelaySeconds` is not stored: `DueAt` already holds the moment it led to, and
    // a delay counted again after a restart would be wrong.
    Json item = Json::Object({{"Id", entry.Notification.Id},
                              {"Title", entry.Notification.Title},
                              {"Text", entry.Notification.Text},
                              {"DueAt", entry.DueAt.ToUnixTimestamp()},
                              {"Interval", entry.IntervalSeconds},
                              {"Badge", entry.Notification.BadgeNumber}});
    // Written only when present, so that a missing map and an empty one stay distinct when read
    // back.
    if (entry.Notification.UserData) {
        Json data = Json::Object();
        for (const auto& [key, value] : *entry.Notification.UserData)
            data.Set(key, value);
        item.Set("UserData", std::move(data));
    }
    return item;
}

std::optional<DesktopLocalNotifications::Entry> FromEntryJson(const Json& item) {
    // Without a due time an entry cannot be placed, so it is rejected. Other fields fall back to
    // defaults.
    if (!item.IsObject() || !item["DueAt"].AsLong())
        return std::nullopt;
    DesktopLocalNotifications::Entry entry;
    entry.Notification.Id = static_cast<int>(item["Id"].TryLong(0));
    entry.Notification.Title = item["Title"].TryString("");
    entry.Notification.Text = item["Text"].TryString("");
    entry.Notification.BadgeNumber = static_cast<int>(item["Badge"].TryLong(1));
    entry.DueAt = DateTime::FromUnixTimestamp(item["DueAt"].TryLong(0));
    // A negative interval becomes 0, which means that the entry shows once.
    entry.IntervalSeconds = std::max(0, static_cast<int>(item["Interval"].TryLong(0)));
    if (const Json& data = item["UserData"]; data.IsObject()) {
        entry.Notification.UserData.emplace();
        for (const JsonMember& member : data.Members())
            (*entry.Notification.UserData)[member.Key] = member.Value.TryString("");
    }
    return entry;
}

/// When a notification last showed before `now`; none if it has not yet.
std::optional<DateTime> LastShown(const DesktopLocalNotifications::Entry& entry, DateTime now) {
    if (entry.DueAt > now)
        return std::nullopt;
    if (entry.IntervalSeconds <= 0)
        return entry.DueAt;
    // Integer division drops the unfinished interval. Due at 12:00 with an interval of 3600 and
    // now 14:30: 9000 seconds give 2 repeats, so it last showed at 14:00.
    const int64_t repeats = (now - entry.DueAt).Ticks() / TimeSpan::TicksPerSecond / entry.IntervalSeconds;
    return entry.DueAt + TimeSpan::FromSeconds(static_cast<double>(repeats * entry.IntervalSeconds));
}

} // namespace

void DesktopLocalNotifications::OnInjected() {
    Load();
    _lastRun = _scheduled;
}

void DesktopLocalNotifications::Initialize(bool handleReceived, int, bool) {
    // The flag is set even when `handleReceived` is false, so only the first call can deliver, and
    // a later one with true delivers nothing.
    if (!std::exchange(_delivered, true) && handleReceived)
        DeliverLastRun();
    RegistrationIdReceived.Invoke(ProviderName, RegistrationId());
}

// Gathers each entry that has shown, a repeating one once however often it fell due, and raises
// `Received` for all before `Tapped` for one.
void DesktopLocalNotifications::DeliverLastRun() {
    const DateTime now = _clock->UtcNow();
    std::vector<LocalNotificationRequest> shown;
    std::optional<LocalNotificationRequest> tapped;
    DateTime latest;
    for (const Entry& entry : _lastRun) {
        const std::optional<DateTime> at = LastShown(entry, now);
        if (!at)
            continue;
        shown.push_back(entry.Notification);
        // `latest` means something only once `tapped` is set, hence the order of the test. Of two
        // shown at the same moment, the one earlier in the list wins.
        if (now - *at <= TapWindow && (!tapped || *at > latest)) {
            tapped = entry.Notification;
            latest = *at;
        }
    }
    _lastRun.clear();
    if (!shown.empty())
        Received.Invoke(shown);
    if (tapped)
        Tapped.Invoke(*tapped);
}

void DesktopLocalNotifications::Schedule(const LocalNotificationRequest& notification) {
    ScheduleRepeating(notification, 0);
}

void DesktopLocalNotifications::ScheduleRepeating(const LocalNotificationRequest& notification, int intervalSeconds) {
    if (Blocked)
        return;
    _scheduled.push_back({notification, _clock->UtcNow() + TimeSpan::FromSeconds(notification.DelaySeconds),
                          std::max(0, intervalSeconds)});
    Save();
}

void DesktopLocalNotifications::CancelAll() {
    _scheduled.clear();
    Save();
}

void DesktopLocalNotifications::BeginChanges() {
    ++_changing;
}

void DesktopLocalNotifications::EndChanges() noexcept {
    // Only the outermost end goes on to the exchange. An inner one stops at the count and leaves
    // `_unsaved` set for it.
    if (--_changing > 0 || !std::exchange(_unsaved, false))
        return;
    // An exception that left this noexcept function would end the program.
    try {
        Save();
    } catch (const std::exception& error) {
        Log::Error("Notifications :: the schedule cannot be written: {}", error.what());
    }
}

void DesktopLocalNotifications::Load() {
    const std::optional<std::string> text = _files->TryRead(_folder->PathOf(ScheduleFile));
    if (!text)
        return;
    const std::optional<Json> json = Json::TryParse(*text);
    if (!json || !(*json)["Scheduled"].IsArray()) {
        Log::Warning("Notifications :: the schedule file is unreadable, and is dropped");
        return;
    }
    for (const Json& item : (*json)["Scheduled"].Items()) {
        // A bad entry is skipped alone, and the rest of the schedule survives.
        if (std::optional<Entry> entry = FromEntryJson(item))
            _scheduled.push_back(std::move(*entry));
    }
}

void DesktopLocalNotifications::Save() {
    // The write is only noted here, and `EndChanges` calls again once the count is back at 0.
    if (_changing > 0) {
        _unsaved = true;
        return;
    }
    Json list = Json::Array();
    for (const Entry& entry : _scheduled)
        list.Add(ToEntryJson(entry));
    _files->CreateFolder(_folder->PathOf("Notifications"));
    _files->WriteAtomically(_folder->PathOf(ScheduleFile), Json::Object({{"Scheduled", std::move(list)}}).ToText());
}

// Looks in memory, then in the file, and makes a new id only when both are empty, so the id stays
// the same across runs.
std::string DesktopLocalNotifications::RegistrationId() {
    if (!_registrationId.empty())
        return _registrationId;
    const std::string path = _folder->PathOf(RegistrationFile);
    if (const std::optional<std::string> saved = _files->TryRead(path))
        _registrationId = Strings::Trim(*saved);
    if (_registrationId.empty()) {
        std::random_device entropy;
        // Each draw is padded to 8 hex digits, so the id is 32 characters long even when a draw is
        // small.
        _registrationId = Format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        _files->CreateFolder(_folder->PathOf("Device"));
        _files->WriteAtomically(path, _registrationId);
    }
    return _registrationId;
}
