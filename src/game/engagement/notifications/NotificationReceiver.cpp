/*
 * Matches the event type carried by a tapped notification against a table that the constructor
 * fills. SetListeners hooks the tap event; each tap then looks up its type in the user data and
 * writes the outcome to the log, with an error for missing data or an unknown type.
 */
#include "game/engagement/notifications/NotificationReceiver.h"

#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "game/engagement/notifications/NotificationModel.h"
#include "platform/notifications/ILocalNotifications.h"

// Declarations are enough here, as the table takes only the type ids of these classes and creates
// no object of them.
class SpecialOfferController;
class VillageNewsController;

REGISTER_SERVICE(NotificationReceiver);

NotificationReceiver::NotificationReceiver() {
    using enum NotificationCategory;
    _listeners = {
        {std::string(KeyEvent), General, 2, std::nullopt},
        {std::string(KeySpecialOfferSoon), General, 2, TypeId::Of<SpecialOfferController>()},
        {std::string(KeySpecialOffer), General, 2, TypeId::Of<SpecialOfferController>()},
        {std::string(KeyRaid), RaidAndAttack, 1, TypeId::Of<VillageNewsController>()},
        {std::string(KeyAttacked), RaidAndAttack, 1, TypeId::Of<VillageNewsController>()},
        {std::string(KeyTriedAttack), RaidAndAttack, 1, TypeId::Of<VillageNewsController>()},
        {std::string(KeyShieldEnding), General, 2, std::nullopt},
    };
}

void NotificationReceiver::SetListeners() {
    ILocalNotifications& notifier = _notificationModel->Notifier();
    notifier.Tapped.Add(this, &NotificationReceiver::OnNotificationTapped);
    notifier.Received.Add(this, [] {});
}

void NotificationReceiver::OnNotificationTapped(const LocalNotificationRequest& notification) {
    Log::Info("NOTIFICATION :: {} clicked", notification.Text);
    const auto& data = notification.UserData;
    const auto type =
        data ? data->find(std::string(KeyEventType)) : std::map<std::string, std::string>::const_iterator();
    // The test of data has to come first: without user data, type is an iterator that belongs to
    // no map and must not be compared or read.
    if (!data || type == data->end()) {
        Log::Error("Got weird notification user data");
        return;
    }
    Log::Info("event type {}", type->second);
    if (!FindListener(type->second))
        Log::Error("No listener found for key: {}", type->second);
}

// The match is exact, case included. The pointer leads into _listeners, so it holds only while
// that vector is left unchanged.
const NotificationListenerData* NotificationReceiver::FindListener(std::string_view key) const {
    for (const NotificationListenerData& listener : _listeners) {
        if (listener.Key == key)
            return &listener;
    }
    return nullptr;
}
