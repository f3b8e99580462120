#pragma once

#include "game/engagement/notifications/NotificationLocalCreator.h"

class Library;
class ProfileDataService;
class SettingsService;

/// Lives are full again: when the refill will have made up what is missing.
class NotificationLives final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<ProfileDataService> _profile;
    Inject<SettingsService> _settings;
    Inject<Library> _library;
};
