#pragma once

#include "engine/di/Roles.h"
#include "events/badges/EventBadgeViews.h"
#include "shell/sidepanel/SideBadges.h"

class AlertService;
class ConfigManifestService;
class EventService;
class EventSideBadges;
class InteractionMutex;
class Library;
class PopupHistoryService;
class PyramidService;
class PyramidTransition;
class UiOrchestrator;
struct EventSettings;

/// The pyramid event's badge beside the main screen, while a mission of the quest is left. A tap leads into the
/// pyramid once the quest is open and its panel has been seen; before that it opens the panel.
class PyramidSideBadge final : public Owner, public IInitializable {
public:
    void Initialize() override;
    void Update();
    /// What a tap on the badge does.
    void Open();
    const BadgeSlot<EventBadgeViewData>& Slot() const { return _slot; }

private:
    bool GetPyramidBadgeData(EventBadgeViewData& data);

    Inject<SideBadges> _badges;
    Inject<EventSideBadges> _eventBadges;
    Inject<ConfigManifestService> _configManifest;
    Inject<EventService> _events;
    Inject<EventSettings> _eventSettings;
    Inject<PyramidService> _pyramid;
    Inject<PyramidTransition> _transition;
    Inject<PopupHistoryService> _popupHistory;
    Inject<InteractionMutex> _mutex;
    Inject<AlertService> _alerts;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;

    BadgeSlot<EventBadgeViewData> _slot;
};
