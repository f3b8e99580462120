/*
 * Gives the creators their shared tools: building a reminder, handing it to the model, and moving
 * a delay out of the night. `Remind` is the short path through creation and adding, with one text
 * for both platforms. Time checks use the device's local clock, so the same delay can fall in the
 * day on one phone and at night on another.
 */
#include "game/engagement/notifications/NotificationLocalCreator.h"

#include "core/NativeInfo.h"
#include "engine/base/Utf8.h"
#include "engine/system/IClock.h"
#include "game/engagement/notifications/NotificationModel.h"
#include "ui/localization/Localization.h"

namespace {

/// Android 5.1 and older show these as boxes.
constexpr int LastApiLevelWithoutSymbols = 22;

// The middle range also holds typographic punctuation, such as the curly apostrophe U+2019 and
// long dashes, so these are dropped along with the pictures.
bool IsSymbol(char32_t c) {
    return c == U'\u00A9' || c == U'\u00AE' || (c >= U'\u2000' && c <= U'\u3300') || (c >= 0x1F000 && c <= 0x1FBFF);
}

} // namespace

void NotificationLocalCreator::Remind(int seconds, const std::string& text) const {
    AddNotification(CreateNotification(seconds, text, text, Localize("Tralvo")));
}

std::string NotificationLocalCreator::StripSymbols(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        // `Take` also moves `text` past the character it returns, which is what ends the loop.
        const char32_t c = Utf8::Take(text);
        if (!IsSymbol(c))
            Utf8::Append(kept, c);
    }
    return kept;
}

std::shared_ptr<Notification> NotificationLocalCreator::CreateNotification(
    int seconds, std::string message, std::string messageIOS, std::string title,
    std::optional<std::map<std::string, std::string>> userData, bool sound) const {
    // Only the two messages are stripped; the title is passed on as given.
    if (NativeInfo::GetAndroidApiLevel() <= LastApiLevelWithoutSymbols) {
        message = StripSymbols(message);
        messageIOS = StripSymbols(messageIOS);
    }
    auto notification = std::make_shared<Notification>();
    // The number is read, not reserved: two reminders created before either is added would get the
    // same id.
    notification->Id = _notificationModel->GetMaxID() + 1;
    notification->Title = std::move(title);
    notification->MessageAndroid = std::move(message);
    notification->MessageIOS = std::move(messageIOS);
    notification->Seconds = seconds;
    notification->Sound = sound;
    notification->UserData = std::move(userData);
    return notification;
}

bool NotificationLocalCreator::AddNotification(const std::shared_ptr<Notification>& notification) const {
    return _notificationModel->AddNotification(notification);
}

void NotificationLocalCreator::AddRepeatingNotification(const Notification& notification) const {
    _notificationModel->AddRepeatingNotification(notification);
}

// Both bounds count as day. If the moment falls at 07:00, 1.5 hours (5400 seconds) are added; at
// 23:00 the wait runs past midnight, 08:30 + 24:00 - 23:00 = 9.5 hours, or 34200 seconds.
// Fractions of a second are cut, so the result can fall just short of 08:30.
int NotificationLocalCreator::GetTimeOffset(int seconds) const {
    const TimeSpan at = (_deviceClock->LocalNow() + TimeSpan::FromSeconds(seconds)).TimeOfDay();
    TimeSpan added;
    if (at < MinTime)
        added = MinTime - at;
    else if (at > MaxTime)
        added = MinTime + TimeSpan::FromDays(1) - at;
    return seconds + static_cast<int>(added.Ticks() / TimeSpan::TicksPerSecond);
}

bool NotificationLocalCreator::IsInNightTime(int seconds) const {
    const TimeSpan at = (_deviceClock->LocalNow() + TimeSpan::FromSeconds(seconds)).TimeOfDay();
    // Uses the same strict comparisons as `GetTimeOffset`, so the two agree on what is night;
    // change them together.
    return at < MinTime || at > MaxTime;
}
