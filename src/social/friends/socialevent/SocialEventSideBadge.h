#pragma once

#include "engine/di/Roles.h"
#include "events/badges/EventBadgeViews.h"
#include "shell/sidepanel/SideBadges.h"

class AlertController;
class EventService;
class EventSideBadges;
class Library;
class MainMechanicService;
class SignalBus;
class SocialService;
class UiOrchestrator;
struct EventSettings;

/// The social event's badge beside the main screen: the friends made since it began, until it is complete. Once a
/// day's reward is claimed, a tap says when the next one comes.
class SocialEventSideBadge final : public Owner, public IInitializable {
public:
    void Initialize() override;
    void Update();

private:
    bool GetSocialEventHeader(EventBadgeViewData& data);
    void Open();

    Inject<SideBadges> _badges;
    Inject<EventSideBadges> _eventBadges;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<class ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<EventService> _eventService;
    Inject<EventSettings> _eventSettings;
    Inject<SocialService> _socialService;
    Inject<AlertController> _alerts;

    BadgeSlot<EventBadgeViewData> _slot;
};
