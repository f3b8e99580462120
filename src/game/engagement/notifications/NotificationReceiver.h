#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Owner.h"
#include "engine/base/TypeId.h"
#include "engine/di/Inject.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Library;
class NotificationModel;
class SonderTelemetryService;
struct SectionsState;
class Json;
class UiOrchestrator;
struct LocalNotificationRequest;

NAMED_ENUM(NotificationCategory, General = 1, RaidAndAttack = 2);

/// What a tap on a notification of one "event_type" stands for.
struct NotificationListenerData {
    std::string Key;
    NotificationCategory Category = NotificationCategory::General;
    /// The section of the main screen that the tap belongs to.
    int SectionIndex = 0;
    /// The window it stands for, if any.
    std::optional<TypeId> Controller;

    std::any ParseControllerParams(const Json& data) const { return {}; }
};

/// Hears the taps on the game's notifications and finds what each stands for. The game then opens as it would anyway.
class NotificationReceiver final : public Owner {
public:
    static constexpr std::string_view KeyEventType = "event_type";
    static constexpr std::string_view KeyComePlay = "NOTIFICATION_COME_PLAY";
    static constexpr std::string_view KeyShieldEnding = "NOTIFICATION_SHIELD_ENDING";
    static constexpr std::string_view KeyData = "NOTIFICATION_DATA";
    static constexpr std::string_view KeyCoins = "NOTIFICATION_COINS";
    static constexpr std::string_view KeyEnergy = "NOTIFICATION_ENERGY";
    static constexpr std::string_view KeySpecialOfferSoon = "NOTIFICATION_SPECIAL_OFFER_SOON";
    static constexpr std::string_view KeySpecialOffer = "NOTIFICATION_SPECIAL_OFFER";
    static constexpr std::string_view KeyRaid = "notification_raid";
    static constexpr std::string_view KeyTriedAttack = "notification_tried_attack";
    static constexpr std::string_view KeyAttacked = "notification_attacked";
    static constexpr std::string_view KeyEvent = "notification_event";

    NotificationReceiver();

    /// Each call listens once more.
    void SetListeners();
    void OnNotificationTapped(const LocalNotificationRequest& notification);
    /// The first listener for that key; null when there is none.
    const NotificationListenerData* FindListener(std::string_view key) const;

private:
    Inject<NotificationModel> _notificationModel;
    Inject<UiOrchestrator> _ui;
    Inject<SectionsState> _sections;
    Inject<Library> _library;
    Inject<SonderTelemetryService> _attribution;
    std::vector<NotificationListenerData> _listeners;
};
