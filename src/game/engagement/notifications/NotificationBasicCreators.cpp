/*
 * Queues two kinds of local reminder: a fixed invitation for each number of hours in `_times`, and
 * one for the moment when energy is full again. Both use the same text for Android and iOS.
 */
#include "data/Library.h"
#include "data/ProfileDataService.h"
#include "data/currency/Currencies.h"
#include "economy/settings/SettingsService.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "game/engagement/notifications/NotificationGeneric.h"
#include "game/engagement/notifications/NotificationLives.h"
#include "ui/localization/Localization.h"

#include <cmath>

REGISTER_SERVICE(NotificationGeneric, NotificationLocalCreator);
REGISTER_SERVICE(NotificationLives, NotificationLocalCreator);

void NotificationGeneric::CreateNotifications() {
    const std::string text = Localize("TimeToHitTheJackpot");
    for (const int hours : _times)
        AddNotification(CreateNotification(hours * 3600, text, text, Localize("Tralvo")));
}

void NotificationLives::CreateNotifications() {
    if (!_profile->GetProfileData())
        return;
    const auto currencies = _library->Get<Currencies>();
    if (!currencies)
        return;
    const SettingsService::Refill refill = _settings->GetEnergy();
    const int deficit = refill.Max - currencies->Energy;
    // Full energy needs no reminder, and an amount below 1 would never fill it; the amount is also
    // the divisor below.
    if (deficit < 1 || refill.Amount < 1)
        return;
    // The first refill comes after `untilNext` and the others an interval apart, hence one
    // interval less. Missing 12, at 5 every 60 minutes, takes 3 refills; with 600 seconds to the
    // next, the delay is 7200 + 600 = 7800.
    const int refills = static_cast<int>(std::ceil(static_cast<double>(deficit) / refill.Amount));
    const TimeSpan untilNext = currencies->TimeTillNextEnergy(refill.IntervalMinutes);
    const int delay = (refills * refill.IntervalMinutes - refill.IntervalMinutes) * 60 +
                      static_cast<int>(untilNext.Ticks() / TimeSpan::TicksPerSecond);
    Log::Info("Will notify full after {} seconds", delay);
    const std::string text = Localize("LivesAreFullNotification");
    AddNotification(CreateNotification(delay, text, text, Localize("Tralvo")));
}
